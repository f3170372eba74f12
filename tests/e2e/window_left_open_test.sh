#!/usr/bin/env bash
# A script may end while its window is open and its last frame is still being drawn on the
# drawing thread (a new shader is compiled for the text). The process must end as the script
# did, however the timing falls: each way of ending is run several times, and no run may abort,
# crash or hang at exit.
# Usage: window_left_open_test.sh <build>/bin
set -u
bin=$1
source "$(dirname "$0")/lib.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
runs=8

cat > "$scratch/last_frame.rb" <<'RUBY'
init_window(320, 200, 'ends with its window open')
begin_drawing
clear_background(RAYWHITE)
draw_text('the last frame', 10, 10, 20, DARKGRAY)
draw_circle(100, 100, 30.0, RED)
end_drawing
RUBY
printf '%s\n' "eval(File.read('$scratch/last_frame.rb'))" "raise 'the game broke'" > "$scratch/breaks.rb"

# name | zandor's arguments | expected status | a line expected on standard error
while IFS='|' read -r name args expected said; do
  wrong=""
  for run in $(seq 1 $runs); do
    # shellcheck disable=SC2086
    timeout 30 "$bin/zandor" $args > /dev/null 2> "$scratch/err"
    status=$?
    [ "$status" = "$expected" ] || wrong="$wrong $status"
  done
  check "$name: status $expected in each of $runs runs" "" "${wrong# }"
  if [ -n "$said" ]; then
    check "$name: standard error says so" "$said" "$(cat "$scratch/err")"
  fi
done <<CASES
the script ends normally|$scratch/last_frame.rb|0|
the script raises|$scratch/breaks.rb|1|the game broke (RuntimeError)
a -r file opened the window, the script cannot be read|-r $scratch/last_frame.rb $scratch/missing.rb|1|zandor: cannot read
CASES

finish
