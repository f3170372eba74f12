# Fetching a library's source: Debian's source package, the version apt offers. Not part of
# the libraries' cache keys (what is built depends on the version, which is).

# Unpacks the newest served version of a Debian source package into $WORK/source and prints
# the version. Security updates are sometimes listed but not served, so older versions are
# tried in turn. apt checks each file it saves against the hashes of the signed source index,
# so dpkg-source need not check signatures itself; a detached upstream signature that is not
# served (mpg123's) makes apt report a failure but leaves the verified files to unpack.
fetch_source() {
  local package=$1 version dsc
  for version in $(apt-cache showsrc "$package" 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -u -r -V); do
    rm -rf "$WORK/fetch" "$WORK/source"
    mkdir -p "$WORK/fetch"
    (cd "$WORK/fetch" && apt-get source -q --download-only "$package=$version" >/dev/null 2>&1) || true
    dsc=$(ls "$WORK/fetch"/*.dsc 2>/dev/null | head -n1)
    if [ -n "$dsc" ] && (cd "$WORK/fetch" && dpkg-source --no-check -x "$dsc" "$WORK/source" >/dev/null 2>&1); then
      rm -rf "$WORK/fetch"
      echo "$version"
      return 0
    fi
  done
  rm -rf "$WORK/fetch"
  echo "no served source for $package (is deb-src enabled? scripts/install-deps.sh enables it)" >&2
  return 1
}

# The version fetch_source would unpack, without downloading anything.
source_version() {
  local package=$1 version
  for version in $(apt-cache showsrc "$package" 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -u -r -V); do
    if apt-get source --print-uris -q "$package=$version" 2>/dev/null | grep -q "\.dsc'"; then
      echo "$version"
      return 0
    fi
  done
  return 1
}
