#!/usr/bin/env bash
# Keyboard, mouse, wheel, gestures and the F12 hot keys as a person would use them: xdotool
# types, clicks and moves over a real window while tests/fixtures/input/input_probe.rb reports
# what the input methods answer, frame by frame.
# Usage: input_probe_test.sh <build>/bin   (needs an X display)
set -u
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
probe="$here/../fixtures/input/input_probe.rb"

scratch=$(mktemp -d)
title="zandor input probe $$"
log="$scratch/log"
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
cd "$scratch"

# Waits until the log has a line containing TEXT after line FROM (default 0); answers that
# line's number, or fails after 10 s
wait_for() {
  local text=$1 from=${2:-0} n
  for _ in $(seq 1 200); do
    n=$(tail -n +"$((from + 1))" "$log" | grep -n -F -m1 -- "$text" | cut -d: -f1)
    if [ -n "$n" ]; then echo $((from + n)); return 0; fi
    sleep 0.05
  done
  echo "TIMEOUT waiting for: $text" >&2
  return 1
}
lines() { wc -l < "$log"; }
# A key held long enough for a poll to see it down (a bare `xdotool key` may press and
# release within one poll, which only the key queue notices)
press() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; }
# The frame number at the start of line N of the log
frame_of() { sed -n "${1}p" "$log" | cut -d' ' -f1; }
# The first line after line N that reports KEY ("space:", "left:" ...), once the probe has
# written it (empty after 10 s)
next_report() { local n; n=$(wait_for " $2" "$1") && sed -n "${n}p" "$log"; }
# Waits for COUNT "tick" lines (one each 20 frames) after line N; answers the last one's number
ticks() {
  local n=$2
  for _ in $(seq 1 "$1"); do n=$(wait_for ' tick' "$n") || return 1; done
  echo "$n"
}
# Waits until every frame up to and including the one of line N has been reported whole
settle() { ticks 2 "$1" > /dev/null; }
# Ends the stall that Enter began: keys typed before this land in one poll
end_stall() { touch go; }

"$bin/zandor" "$probe" "$title" > "$log" 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --name "^$title\$" | head -1)
check "the probe window opens" "yes" "$([ -n "$wid" ] && echo yes)"
[ -n "$wid" ] || finish

# Without a window manager the keyboard follows the pointer: keep it over the window
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool mousemove --window "$wid" 100 50
check "pointer (100, 50) with offset (10, 20) and scale 2 reads (220, 140)" "yes" \
  "$(wait_for 'mouse: 220.0,140.0 x=220 y=140' >/dev/null && echo yes)"
check "the pointer is on screen" "yes" "$(wait_for 'on screen: true' >/dev/null && echo yes)"

# Space: pressed in one frame only, down while held, released once
from=$(lines)
xdotool keydown space
n=$(wait_for 'space: pressed=true down=true released=false up=false' "$from")
check "space press is seen" "yes" "$([ -n "$n" ] && echo yes)"
# Released once the probe has seen it held, so that the frame after the press reads it down
wait_for 'space: pressed=false down=true' "$from" > /dev/null
xdotool keyup space
m=$(wait_for 'space: pressed=false down=false released=true up=true' "$from")
check "space release is seen" "yes" "$([ -n "$m" ] && echo yes)"
if [ -n "$n" ] && [ -n "$m" ]; then
  held=$(next_report "$n" 'space:')
  check "the frame after the press: held, no longer pressed" \
    "$(( $(frame_of "$n") + 1 )) space: pressed=false down=true released=false up=false" "$held"
  after=$(next_report "$m" 'space:')
  check "the frame after the release: up, no longer released" \
    "$(( $(frame_of "$m") + 1 )) space: pressed=false down=false released=false up=true" "$after"
fi

# Three keys in one poll come out of the key queue in order
from=$(lines)
press Return
wait_for 'stalling' "$from" >/dev/null
xdotool key --delay 0 a b c
end_stall
check "three keys in one frame, in order" "keys: [65, 66, 67]" \
  "$(sed -n "$(wait_for 'keys: [65' "$from")p" "$log")"

# Typed characters
from=$(lines)
press Return
wait_for 'stalling' "$from" >/dev/null
xdotool type --delay 0 'Hi!'
end_stall
check "typed characters as code points" "chars: [72, 105, 33]" \
  "$(sed -n "$(wait_for 'chars: [' "$from")p" "$log")"

# A left button held: pressed during exactly one frame
from=$(lines)
xdotool mousedown 1
n=$(wait_for 'left: pressed=true down=true released=false' "$from")
wait_for 'left: pressed=false down=true' "$from" > /dev/null
xdotool mouseup 1
wait_for 'left: pressed=false down=false released=true' "$from" >/dev/null
if [ -n "$n" ]; then
  check "the frame after the click: held, no longer pressed" \
    "$(( $(frame_of "$n") + 1 )) left: pressed=false down=true released=false" "$(next_report "$n" 'left:')"
else
  check "left button press is seen" "seen" "not seen"
fi

# Wheel: one notch each way
from=$(lines)
xdotool click 4
check "wheel up reads 1.0" "yes" "$(wait_for 'wheel: 1.0' "$from" >/dev/null && echo yes)"
xdotool click 5
check "wheel down reads -1.0" "yes" "$(wait_for 'wheel: -1.0' "$from" >/dev/null && echo yes)"

# Gestures: tap, hold, drag; then masked to tap only. Each case is read once the probe has
# reported the frames after its release. Each press comes more than the double-tap time
# (0.3 s) after the one before.
sleep 0.5
from=$(lines)
xdotool mousemove --window "$wid" 60 60 mousedown 1
wait_for 'gesture: 4' "$from" >/dev/null
xdotool mousemove --window "$wid" 200 150
wait_for 'gesture: 8' "$from" >/dev/null
xdotool mouseup 1
settle "$(wait_for 'left: pressed=false down=false released=true' "$from")"
gestures=$(tail -n +"$((from + 1))" "$log" | grep -F ' gesture: ' | cut -d' ' -f3 | tr '\n' ' ')
check "press, hold and drag read tap, hold, drag" "1 4 8 " "$gestures"

from=$(lines)
press m
wait_for 'gestures masked to tap' "$from" >/dev/null
sleep 0.5
from=$(lines)
xdotool mousemove --window "$wid" 60 60 mousedown 1
# Held over several frames (where a hold would show), then dragged, then released
settle "$(wait_for 'left: pressed=true down=true' "$from")"
xdotool mousemove --window "$wid" 200 150
settle "$(wait_for 'mouse: 420.0,340.0' "$from")"
xdotool mouseup 1
settle "$(wait_for 'left: pressed=false down=false released=true' "$from")"
gestures=$(tail -n +"$((from + 1))" "$log" | grep -F ' gesture: ' | cut -d' ' -f3 | tr '\n' ' ')
check "masked to tap: a tap shows, the hold and drag read none" "1 0 " "$gestures"

# F12 saves screenshot000.png of the window's size; Control-F12 records screenrec002.gif
# (The log reports each file once it is written whole.)
from=$(lines)
xdotool key F12
check "the log reports it" "yes" \
  "$(wait_for 'INFO: SYSTEM: [screenshot000.png] Screenshot taken successfully' "$from" >/dev/null && echo yes)"
check "F12 writes screenshot000.png" "yes" "$([ -s screenshot000.png ] && echo yes)"
check "it is a PNG" "89504e470d0a1a0a" "$(od -An -tx1 -N8 screenshot000.png 2>/dev/null | tr -d ' \n')"
check "of the window's size (320 x 240)" "00000140000000f0" "$(od -An -tx1 -j16 -N8 screenshot000.png 2>/dev/null | tr -d ' \n')"

xdotool key ctrl+F12
# Recording for 40 frames or more: one frame in ten is kept
ticks 3 "$(wait_for 'INFO: SYSTEM: Start animated GIF recording: screenrec002.gif' "$from")" > /dev/null
xdotool key ctrl+F12
check "the recording is saved" "yes" \
  "$(wait_for 'INFO: FILEIO: [./screenrec002.gif] File saved successfully' "$from" >/dev/null && echo yes)"
check "and finished" "yes" "$(wait_for 'INFO: SYSTEM: Finish animated GIF recording' "$from" >/dev/null && echo yes)"
check "screenrec002.gif is a GIF89a" "GIF89a" "$(head -c 6 screenrec002.gif 2>/dev/null)"
frames=$(od -An -tx1 -v screenrec002.gif 2>/dev/null | tr -s ' \n' ' ' | grep -o '21 f9 04' | wc -l)
check "with several frames (one per 10 game frames)" "yes" "$([ "$frames" -ge 3 ] && echo yes)"
# The counter is shared, and Control with Shift is an ordinary screenshot
xdotool key ctrl+shift+F12
wait_for 'INFO: SYSTEM: [screenshot002.png] Screenshot taken successfully' "$from" > /dev/null
check "Control-Shift-F12 after the recording writes screenshot002.png" "yes" "$([ -s screenshot002.png ] && echo yes)"
check "F12 never reaches the key queue" "" "$(tail -n +"$((from + 1))" "$log" | grep -F 'keys: [301]')"

# A file an earlier run left is never overwritten: F12 takes the next free number
echo "earlier run" > screenshot003.png
echo "earlier run" > screenrec006.gif
from=$(lines)
xdotool key F12
wait_for 'INFO: SYSTEM: [screenshot004.png] Screenshot taken successfully' "$from" > /dev/null
check "with screenshot003.png already there F12 writes screenshot004.png" "89504e470d0a1a0a" \
  "$(od -An -tx1 -N8 screenshot004.png 2>/dev/null | tr -d ' \n')"
check "and leaves screenshot003.png alone" "earlier run" "$(cat screenshot003.png)"

# Escape closes and is not reported; then Q is the exit key and Escape an ordinary key
from=$(lines)
xdotool key Escape
check "Escape asks to close" "yes" "$(wait_for 'close requested' "$from" >/dev/null && echo yes)"
settle "$(wait_for 'exit key is Q' "$from")"
check "Escape was not reported as pressed" "" \
  "$(tail -n +"$((from + 1))" "$log" | grep -E 'keys: \[256\]|escape: pressed=true')"
from=$(lines)
xdotool key Escape
check "after set_exit_key(KEY_Q) Escape is an ordinary key" "yes" \
  "$(wait_for 'keys: [256]' "$from" >/dev/null && echo yes)"
# A recording still running when the window closes is finished, not thrown away
xdotool key ctrl+F12
ticks 1 "$(wait_for 'INFO: SYSTEM: Start animated GIF recording: screenrec007.gif' "$from")" > /dev/null
xdotool key q
check "and Q closes" "yes" "$(wait_for 'probe done' "$from" >/dev/null && echo yes)"
check "Q was not reported" "" "$(tail -n +"$((from + 1))" "$log" | grep -F 'keys: [81]')"
wait "$pid"; status=$?
pid=
check "the probe exits 0" 0 "$status"
check "the recording running at close is saved" "yes" \
  "$(grep -qF 'INFO: FILEIO: [./screenrec007.gif] File saved successfully' "$log" && echo yes)"
check "as a whole GIF: header, frames and trailer" "GIF89a 3b" \
  "$(head -c 6 screenrec007.gif 2>/dev/null) $(tail -c 1 screenrec007.gif 2>/dev/null | od -An -tx1 | tr -d ' \n')"
check "screenrec006.gif from the earlier run is left alone" "earlier run" "$(cat screenrec006.gif)"

if [ "$failed" -ne 0 ]; then echo "--- probe log"; cat "$log"; fi
finish
