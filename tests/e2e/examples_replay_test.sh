#!/usr/bin/env bash
# Every example recorded for its first 60 frames and replayed: the replay's screenshot of frame
# 60 is the recording's, byte for byte (their frames take other times, their random numbers
# and clocks are other ones, unless the replay answers the recorded ones), and neither run
# logs a WARNING or an ERROR (a replay that left its recording says so as a warning).
# The examples run from a scratch copy, so the repository's screenshots stay untouched.
# Usage: examples_replay_test.sh <build>/bin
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
  timeout 60 "$bin/zandor" --record "$scratch/$name.rec" --screenshot-after-frames 60 "$name/" \
    > "$scratch/$name.record.log" 2>&1; recorded=$?
  mv "$name/screenshot.png" "$scratch/$name.recorded.png" 2>/dev/null
  timeout 60 "$bin/zandor" --replay "$scratch/$name.rec" --screenshot-after-frames 60 "$name/" \
    > "$scratch/$name.replay.log" 2>&1; replayed=$?
  check "$name: the recording exits 0" "exit 0" "exit $recorded"
  check "$name: the replay exits 0" "exit 0" "exit $replayed"
  check "$name: the replay's frame 60 is the recording's" same \
    "$(cmp -s "$scratch/$name.recorded.png" "$name/screenshot.png" && echo same || echo differs)"
  warned=$(cat "$scratch/$name.record.log" "$scratch/$name.replay.log" | grep -E 'WARNING|ERROR|Error')
  check "$name: no warning or error in either log" "" "$warned"
  if [ "$recorded" -ne 0 ] || [ "$replayed" -ne 0 ]; then tail -5 "$scratch/$name.record.log" "$scratch/$name.replay.log"; fi
done
check "examples found" yes "$([ "$count" -ge 15 ] && echo yes || echo no)"
finish
