#!/usr/bin/env bash
# Builds the interpreter: mruby from Debian's source package (`apt-get source mruby`, Debian's
# patches applied) with our configuration, interpreter/build_config.rb. The build is cached under
# ${ZANDOR_MRUBY_CACHE:-${XDG_CACHE_HOME:-~/.cache}/zandor-mruby}, keyed by the source version and
# a hash of the configuration, so a second call costs a moment. Progress goes to standard error;
# the last line on standard output is the build directory (TARGET/lib/libmruby.a, host/bin/mrbc).
#   scripts/build-mruby.sh [TARGET...]   host always; fuzz and wasm when named
# Needs deb-src, ruby, rake and dpkg-dev (scripts/install-deps.sh installs them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
config=$root/interpreter/build_config.rb
cache=${ZANDOR_MRUBY_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zandor-mruby}
say() { echo "build-mruby: $*" >&2; }

# The version apt would fetch, from the signed source index (no download).
dsc=$(apt-get source --print-uris mruby 2>/dev/null | awk '$2 ~ /\.dsc$/ { print $2; exit }')
if [ -z "$dsc" ]; then
  say "no source package for mruby: enable deb-src (scripts/install-deps.sh does) and run apt-get update"
  exit 1
fi
version=${dsc#mruby_}
version=${version%.dsc}
case $version in
  3.1.0-*) ;;
  *) say "Debian offers mruby $version; this project's bytecode (RITE0300) needs mruby 3.1.0"; exit 1 ;;
esac

key=$version-$(cat "$config" "$0" | sha256sum | cut -c1-12)
dir=$cache/$key
targets=(host "$@")
mkdir -p "$cache"

# One build at a time per configuration: other checkouts on the machine share the cache.
exec 9>"$dir.lock"
flock 9

built=yes
for target in "${targets[@]}"; do
  [ -f "$dir/build/$target/lib/libmruby.a" ] && [ -f "$dir/built-$target" ] || built=no
done
if [ $built = yes ]; then
  say "mruby $version ($key): cached, ${targets[*]}"
  echo "$dir/build"
  exit 0
fi

if [ ! -f "$dir/source-ready" ]; then
  say "fetching the source of mruby $version (apt-get source)"
  rm -rf "$dir" && mkdir -p "$dir/fetch"
  # apt checks each file against the hashes of the signed source index before unpacking.
  (cd "$dir/fetch" && apt-get source -q "mruby=$version" >&2)
  mv "$dir/fetch/mruby-${version%%-*}" "$dir/source"
  rm -rf "$dir/fetch"
  touch "$dir/source-ready"
fi

say "building mruby $version ($key): ${targets[*]}"
start=$SECONDS
targets_csv=$(IFS=,; echo "${targets[*]}")
# The configuration sets every flag: the caller's CFLAGS and friends would override it.
(cd "$dir/source" &&
  env -u CFLAGS -u CXXFLAGS -u LDFLAGS -u CC -u CXX -u LD -u DEB_TARGET_ARCH \
      MRUBY_CONFIG="$config" MRUBY_BUILD_DIR="$dir/build" ZANDOR_MRUBY_TARGETS="$targets_csv" \
      rake -m -j "$(nproc)" all >&2)
for target in "${targets[@]}"; do touch "$dir/built-$target"; done
say "built in $((SECONDS - start)) s"
# Entries of other versions or configurations unused for a month (each use rewrites the lock).
find "$cache" -maxdepth 1 -name '*.lock' -mtime +30 | while read -r stale; do
  rm -rf "${stale%.lock}" "$stale"
done
echo "$dir/build"
