#!/usr/bin/env bash
# Builds Zandor for the web browser (WebAssembly + WebGL2), on Debian 12:
#   1. installs what it needs: Debian's emscripten and chromium (the browser tests), the
#      source index (deb-src), and puppeteer-core from tests/web's lock file;
#   2. builds each C library the engine links from its Debian source package (the recipes in
#      web/libraries/, in the order of web/libraries/ORDER) into a cache keyed by the Debian
#      source version, the emscripten version, a hash of the recipe and of common.sh, and the
#      keys of the libraries the recipe declares it uses (USES): a rebuilt library rebuilds
#      only those that use it;
#   3. the interpreter for the web (scripts/build-mruby.sh wasm);
#   4. the web runtime (build-web/web/: zandor.wasm, its loader zandor.js, index.html) and
#      Brell packed for the browser (build-web/brell/).
#   scripts/build-web.sh [--libraries-only]
# The cache: ${ZANDOR_WEB_CACHE:-${XDG_CACHE_HOME:-~/.cache}/zandor-web}. Progress goes to
# standard error, one line per library (name, n of N, seconds).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${ZANDOR_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zandor-web}
jobs=${ZANDOR_WEB_JOBS:-2}
say() { echo "build-web: $*" >&2; }
libraries_only=no
[ "${1:-}" = --libraries-only ] && libraries_only=yes

# Debian's node modules (emscripten's own) where the machine's node is not Debian's.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

#---- 1. What the build needs ----------------------------------------------------------------
bash "$root/scripts/install-deps.sh"
web_packages=(emscripten chromium autotools-dev dpkg-dev nodejs npm)
missing=()
for p in "${web_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A node that did not come from Debian (with its own npm) serves as well
command -v node >/dev/null && missing=("${missing[@]/nodejs}")
command -v npm >/dev/null && missing=("${missing[@]/npm}")
read -r -a missing <<< "${missing[*]}"
if [ ${#missing[@]} -gt 0 ]; then
  say "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ! -d "$root/tests/web/node_modules/puppeteer-core" ] ||
   [ "$root/tests/web/package-lock.json" -nt "$root/tests/web/node_modules/.package-lock.json" ]; then
  say "installing the browser tests' node modules (npm ci)"
  # Install scripts would download a browser build: Debian's chromium is used instead
  (cd "$root/tests/web" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >&2)
fi

#---- 2. The libraries -----------------------------------------------------------------------
emscripten_version=$(emcc --version 2>/dev/null | head -n1 | sed 's/.* \([0-9][0-9.]*\) .*/\1/')
prefix=$cache/emscripten-$emscripten_version
mkdir -p "$prefix/stamps"
exec 8>"$prefix.lock"
flock 8

mapfile -t libraries < <(grep -v '^#' "$root/web/libraries/ORDER" | grep .)
count=${#libraries[@]}
declare -A keys=()
total_start=$SECONDS
index=0
for name in "${libraries[@]}"; do
  index=$((index + 1))
  recipe=$root/web/libraries/$name.sh
  read -r package uses < <(. "$recipe"; echo "$SOURCE_PACKAGE ${USES:-}")
  if ! version=$(. "$root/web/libraries/fetch.sh"; source_version "$package"); then
    say "no served source package for $package: is deb-src enabled? (scripts/install-deps.sh enables it)"
    exit 1
  fi
  # The key: what this library's build reads (emscripten, its source, its recipe, the shared
  # helpers) and the keys of the libraries it uses, so a rebuilt library rebuilds only its users
  used_keys=()
  for used in $uses; do
    if [ -z "${keys[$used]:-}" ]; then
      say "web/libraries/$name.sh uses $used, which is not before it in web/libraries/ORDER"
      exit 1
    fi
    used_keys+=("$used=${keys[$used]}")
  done
  key=$(printf '%s\n' "$emscripten_version" "$version" "${used_keys[@]}" |
        cat - "$recipe" "$root/web/libraries/common.sh" | sha256sum | cut -c1-16)
  keys[$name]=$key
  stamp=$prefix/stamps/$name
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then
    say "[$index/$count] $name $version: cached"
    continue
  fi
  say "[$index/$count] $name $version: building (log: $cache/work/$name.log)"
  start=$SECONDS
  rm -f "$stamp"
  work=$cache/work/$name
  rm -rf "$work" && mkdir -p "$work"
  log=$cache/work/$name.log
  # The recipe runs in a subshell of its own, stopping at its first failure (set -e holds there
  # only outside a condition, hence the status read afterwards)
  set +e
  (
    set -euo pipefail
    export PREFIX=$prefix WORK=$work JOBS=$jobs
    export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig
    . "$root/web/libraries/common.sh"
    . "$root/web/libraries/fetch.sh"
    . "$recipe"
    fetch_source "$package" >/dev/null
    cd "$work/source"
    build
  ) > "$log" 2>&1
  status=$?
  set -e
  if [ $status -ne 0 ]; then
    tail -n 30 "$log" >&2
    say "[$index/$count] $name failed after $((SECONDS - start)) s (the whole log: $log)"
    exit 1
  fi
  rm -rf "$work"
  echo "$key" > "$stamp"
  say "[$index/$count] $name $version: built in $((SECONDS - start)) s"
done
say "libraries ready in $((SECONDS - total_start)) s: $prefix"
[ $libraries_only = yes ] && exit 0

#---- 3. The interpreter ---------------------------------------------------------------------
start=$SECONDS
mruby_build=$(bash "$root/scripts/build-mruby.sh" wasm | tail -n1)
say "interpreter ready in $((SECONDS - start)) s: $mruby_build/wasm"

#---- 4. The runtime and Brell ---------------------------------------------------------------
start=$SECONDS
build=$root/build-web
# (without a compiler launcher: emcc is a script that ccache does not know)
env -u CMAKE_C_COMPILER_LAUNCHER -u CMAKE_CXX_COMPILER_LAUNCHER \
  emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZANDOR_WEB_PREFIX="$prefix" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="node;--no-experimental-fetch" >&2
cmake --build "$build" -j "$jobs" >&2
say "runtime ready in $((SECONDS - start)) s: $build/web"

#---- 5. Brell for the browser -----------------------------------------------------------------
# Its script image compiled as brell's (game/sources.txt, in order) with its assets beside it,
# packed by the desktop zandor (scripts/build.sh builds it; quick when built).
start=$SECONDS
bash "$root/scripts/build.sh" >&2
game=$build/brell-game
rm -rf "$game" && mkdir -p "$game/assets"
mapfile -t sources < <(grep -v '^#' "$root/game/sources.txt" | grep '\.rb$')
(cd "$root/game" && "$mruby_build/host/bin/mrbc" -o "$game/main.mrb" "${sources[@]}")
cp "$root"/assets/*.png "$root"/assets/*.wav "$game/assets/"
"$root/build/bin/zandor" pack --web "$game" -o "$build/brell" >&2
say "Brell packed in $((SECONDS - start)) s: $build/brell (try it: python3 -m http.server -d $build/brell)"
wasm=$build/web/zandor.wasm
say "zandor.wasm: $(stat -c %s "$wasm") bytes, $(gzip -9 -c "$wasm" | wc -c) gzipped"
