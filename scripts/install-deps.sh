#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Quick when everything is already in place: only missing packages are fetched.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  mruby libmruby-dev
  libsdl2-dev libepoxy-dev libgl1-mesa-dri
  libpng-dev libjpeg62-turbo-dev libgif-dev libstb-dev
  libfreetype-dev libsndfile1-dev libvorbis-dev libopenmpt-dev libsamplerate0-dev libphysfs-dev zlib1g-dev
  libgtest-dev xvfb xauth xdotool sox x11-utils imagemagick fonts-dejavu-core python3
  time
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
