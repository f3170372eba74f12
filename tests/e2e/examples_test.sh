#!/usr/bin/env bash
# Every example runs for two seconds as a newcomer would start it (zandor examples/NAME/), then
# ends through its own loop (--screenshot-after makes window_should_close? answer true once the
# screenshot is written). Each must exit 0, write its screenshot and log no WARNING or ERROR.
# The examples run from a scratch copy, so the repository's screenshots stay untouched.
# Usage: examples_test.sh <build>/bin
set -u
bin=$1
examples=$(cd "$TESTS_DIR/../examples" && pwd)
source "$(dirname "$0")/lib.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$examples" "$scratch/examples"
cd "$scratch/examples"

count=0
for folder in */; do
  name=${folder%/}
  [ -f "$name/main.rb" ] || continue
  count=$((count + 1))
  rm -f "$name/screenshot.png"
  timeout 60 "$bin/zandor" --screenshot-after 2 "$name/" > "$scratch/$name.log" 2>&1; status=$?
  warned=$(grep -qE 'WARNING|ERROR|Error' "$scratch/$name.log" && echo yes || echo no)
  check "$name: exits 0" "exit 0" "exit $status"
  check "$name: writes its screenshot" yes "$([ -s "$name/screenshot.png" ] && echo yes || echo no)"
  check "$name: no warning or error in its log" no "$warned"
  # An example carries what it loads: a path to a system file works on one machine only.
  check "$name: loads nothing by absolute path" "" "$(grep -nE "[\"']/(usr|etc|home|opt|tmp)/" "$name"/*.rb)"
  if [ "$status" -ne 0 ] || [ "$warned" = yes ]; then tail -20 "$scratch/$name.log"; fi
done
check "examples found" yes "$([ "$count" -ge 15 ] && echo yes || echo no)"
finish
