#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need, and enables Debian's
# source packages (deb-src) for the interpreter's build, which starts from `apt-get source mruby`
# (scripts/build-mruby.sh). Quick when everything is already in place: only missing packages are
# fetched.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  ruby rake bison dpkg-dev
  libsdl2-dev libepoxy-dev libgl1-mesa-dri
  libpng-dev libjpeg62-turbo-dev libgif-dev libstb-dev
  libfreetype-dev libsndfile1-dev libvorbis-dev libopenmpt-dev libsamplerate0-dev libphysfs-dev zlib1g-dev
  libgtest-dev xvfb xauth xdotool sox x11-utils imagemagick fonts-dejavu-core python3
  time
)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
apt_get() { "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@"; }
updated=no

# Debian's source index, in a file of our own (deb822, as Debian 12's own sources), unless the
# machine's sources already offer mruby's source package.
sources_file=/etc/apt/sources.list.d/zandor-deb-src.sources
if ! apt-cache showsrc mruby 2>/dev/null | grep -q '^Package: mruby'; then
  echo "Enabling Debian's source packages (deb-src) in $sources_file, for apt-get source mruby"
  "${sudo_cmd[@]}" tee "$sources_file" > /dev/null <<'SOURCES'
# Written by Zandor's scripts/install-deps.sh: Debian's source packages, from which
# scripts/build-mruby.sh builds the interpreter (apt-get source mruby).
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  apt_get update -qq
  updated=yes
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
[ $updated = yes ] || apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
