#!/usr/bin/env bash
# Quick taps are kept: a key or button pressed and released between two polls reads pressed in
# the next frame and released in the frame after, never down. 20 taps of the space bar (10 ms
# each, as xdotool key makes them) and 20 clicks are each seen once. Each tap follows the
# counter's report of the one before, so that no two taps fall in the same poll however slow
# the machine.
# Usage: quick_taps_test.sh <build>/bin   (needs an X display)
set -u
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

title="zandor tap counter $$"
use_scratch

"$bin/zandor" "$here/../fixtures/input/tap_counter.rb" "$title" > log 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --name "^$title\$" | head -1)
check "the counter's window opens" "yes" "$([ -n "$wid" ] && echo yes)"
[ -n "$wid" ] || finish
# Without a window manager the keyboard follows the pointer: keep it over the window
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool mousemove --window "$wid" 100 60

# seen LINE: waits (at most 10 s) until the counter has reported LINE
seen() {
  for _ in $(seq 1 200); do grep -qxF "$1" log && return 0; sleep 0.05; done
  return 1
}
for tap in $(seq 1 20); do
  xdotool key --delay 10 space
  seen "key released $tap"
  xdotool click 1
  seen "button released $tap"
done
xdotool keydown Return; sleep 0.1; xdotool keyup Return
for _ in $(seq 1 100); do grep -q '_pressed=' log && break; sleep 0.05; done
counts=$(grep '_pressed=' log | tail -1)

# value NAME: the count NAME in the report (0 when absent)
value() { echo "$counts" | tr ' ' '\n' | grep "^$1=" | cut -d= -f2 | grep . || echo 0; }
for device in key button; do
  check "$device: 20 presses seen" 20 "$(value ${device}_pressed)"
  check "$device: 20 releases seen" 20 "$(value ${device}_released)"
  check "$device: no release without a press before it" 0 "$(value ${device}_stray_releases)"
  check "$device: never pressed and released in the same frame" 0 "$(value ${device}_pressed_and_released)"
done
echo "taps within one poll: key $(value key_taps), button $(value button_taps) of 20"

xdotool key Escape
wait "$pid"; status=$?
pid=
check "the counter exits 0" 0 "$status"
if [ "$failed" -ne 0 ]; then echo "--- counter log"; cat log; fi
finish
