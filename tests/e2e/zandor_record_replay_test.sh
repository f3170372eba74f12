#!/usr/bin/env bash
# zandor --record and --replay as a game maker uses them: a program that prints what it observes
# (clocks, random numbers, the wall clock, input) prints the same lines when replayed while real
# input is ignored; Brell played with xdotool replays to a byte-identical screenshot; damaged
# recordings and another program's recording are refused with the frame or the reason named.
# Usage: zandor_record_replay_test.sh <build>/bin   (needs an X display)
set -u
bin=$(cd "$1" && pwd)
zandor=$bin/zandor
source "$(dirname "$0")/lib.sh"
use_scratch

# wait_for CONDITION SECONDS: true once the shell condition holds, false after SECONDS.
wait_for() {
  local deadline=$((SECONDS + $2))
  until eval "$1"; do
    [ $SECONDS -le $deadline ] || return 1
    sleep 0.05
  done
}

# window_of TITLE: the id of the program's window, once it is shown (empty after 30 s).
window_of() {
  timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -1
}

# finished PID SECONDS: true once the process has ended, its status in $status.
finished() {
  local deadline=$((SECONDS + $2))
  while kill -0 "$1" 2>/dev/null; do
    [ $SECONDS -le $deadline ] || return 1
    sleep 0.05
  done
  wait "$1"
  status=$?
}

#----------------------------------------------------------------------------------------------
# A program that prints every observation each frame, and ends once it has read "q" typed
#----------------------------------------------------------------------------------------------
cat > observer.rb <<'RUBY'
init_window(320, 200, "observer")
set_target_fps(60)
seed_from_clock = Time.now.to_i % 1000
srand
typed = ""
frame = 0
until window_should_close? || typed.end_with?("q")
  frame += 1
  while (c = get_char_pressed) != 0
    typed << c.chr
  end
  keys = []
  while (k = get_key_pressed) != 0
    keys << k
  end
  puts "obs #{frame} time=#{get_time} dt=#{get_frame_time} fps=#{get_fps} rand=#{rand(1_000_000)} " \
       "value=#{get_random_value(0, 1_000_000)} now=#{Time.now.to_f} seeded=#{seed_from_clock} " \
       "mouse=#{get_mouse_x},#{get_mouse_y} down=#{is_mouse_button_down?(MOUSE_LEFT_BUTTON)} " \
       "keys=#{keys} typed=#{typed}"
  begin_drawing
  clear_background(Colour.new(frame % 256, 40, 90, 255))
  draw_circle(get_mouse_x, get_mouse_y, 10, RAYWHITE)
  end_drawing
end
close_window
puts "obs end after #{frame} frames, typed #{typed}"
RUBY

"$zandor" --record observer.rec observer.rb > record.out 2> record.err &
pid=$!
wid=$(window_of observer)
check "recording: the window opened" "yes" "$([ -n "$wid" ] && echo yes)"
wait_for "grep -q '^obs 5 ' record.out" 30
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool mousemove --window "$wid" 40 50
wait_for "grep -q 'mouse=40,50' record.out" 20
xdotool mousedown 1
wait_for "grep -q 'down=true' record.out" 20
xdotool mouseup 1
xdotool type --delay 80 'ab'
wait_for "grep -q 'typed=ab' record.out" 20
xdotool type --delay 0 'q'
finished "$pid" 30
check "recording: status 0" 0 "$status"
check "recording: nothing on standard error" "" "$(cat record.err)"
check "recording: the program saw the typed keys" "obs end after" "$(grep 'typed abq' record.out)"
check "recording: the file ends with its end line" '{"end":' "$(tail -1 observer.rec)"

"$zandor" --replay observer.rec observer.rb > replay.out 2> replay.err &
pid=$!
wid=$(window_of observer)
# Real input during a replay changes nothing
[ -n "$wid" ] && xdotool mousemove --window "$wid" 200 150 type --delay 0 'zzq' 2>/dev/null
finished "$pid" 60
check "replay: status 0" 0 "$status"
check "replay: nothing on standard error" "" "$(cat replay.err)"
frames=$(grep -c '^obs [0-9]' record.out)
check "replay: the same lines, frame by frame ($frames frames)" "" \
  "$(diff <(grep '^obs ' record.out) <(grep '^obs ' replay.out))"
check "replay: the trace log says it replayed" "REPLAY: replaying observer.rec" "$(cat replay.out)"

# Recording without a screenshot, replaying with one: the replay still follows the recording
"$zandor" --replay observer.rec --screenshot-after-frames 3 observer.rb > shot.out 2> shot.err; status=$?
check "replay with --screenshot-after-frames: status 0" 0 "$status"
check "replay with --screenshot-after-frames: the first frames as recorded" "" \
  "$(diff <(grep '^obs [1-3] ' record.out) <(grep '^obs [0-9]' shot.out))"
check "replay with --screenshot-after-frames: the shot of frame 3" "3,40,90" "$(png_pixel screenshot.png 5 5)"

# --replay-then-live: once the recorded frames are played, live input goes on. The recording
# was ended by --screenshot-after-frames, which the replay leaves out: the program runs on.
"$zandor" --record short.rec --screenshot-after-frames 20 observer.rb > short.out 2> short.err; status=$?
check "a recording ended by --screenshot-after-frames: status 0" 0 "$status"
"$zandor" --replay short.rec --replay-then-live observer.rb > live.out 2> live.err &
pid=$!
wid=$(window_of observer)
# The recording holds 20 frames (and what followed them): frame 25 is live
wait_for "grep -q '^obs 25 ' live.out" 60
check "then live: the recorded frames replayed as recorded" "" \
  "$(diff <(grep '^obs [0-9]' short.out) <(grep '^obs [0-9]' live.out | head -20))"
check "then live: the program runs on after the recording" "yes" "$(kill -0 "$pid" 2>/dev/null && echo yes)"
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool type --delay 50 'xq'
finished "$pid" 30
check "then live: typing q after the replay ends it, status 0" 0 "$status"
check "then live: the live keys reached the program" "typed xq" "$(cat live.out)"
check "then live: the trace log says when live input took over" \
  "REPLAY: the recording's 20 frames are played; live input from here" "$(cat live.out)"
check "then live: its clock goes on from the recorded time" "yes" \
  "$(grep '^obs [0-9]' live.out | sed 's/.* time=\([^ ]*\) .*/\1/' | awk 'NR > 1 && $1 < last {bad = 1} {last = $1} END {if (!bad) print "yes"}')"

# Ended by a signal while recording (SIGTERM here: a shell starts background jobs with Control-C's
# SIGINT ignored; both take the same path): the program ends as it always did, the file ends
# properly and replays its frames
"$zandor" --record interrupted.rec observer.rb > interrupted.out 2> interrupted.err &
pid=$!
wait_for "grep -q '^obs 10 ' interrupted.out" 30
kill -TERM "$pid"
finished "$pid" 30
check "a signal: the recording ends as the signal ends it" 143 "$status"
check "a signal: the file ends with its end line" '{"end":' "$(tail -1 interrupted.rec)"
"$zandor" --replay interrupted.rec observer.rb > out 2> err; status=$?
check "a signal: the recording replays, status 0" 0 "$status"
check "a signal: its first frames as recorded" "" \
  "$(diff <(grep '^obs [0-9] ' interrupted.out) <(grep '^obs [0-9] ' out))"

#----------------------------------------------------------------------------------------------
# Damaged recordings and another program's: refused, status 1, the frame or the reason named
#----------------------------------------------------------------------------------------------
lines=$(wc -l < observer.rec)
head -c -20 observer.rec > cut_in_line.rec
head -n $((lines - 1)) observer.rec > no_end.rec
sed '3s/"frame":2/"frame":7/' observer.rec > renumbered.rec
sed '4s/"time":\[[0-9]/"time":[9/' observer.rec > edited.rec
sed '5d' observer.rec > missing_frame.rec
sed '1s/"version":1/"version":9/' observer.rec > future.rec
echo 'not a recording' > text.rec
: > empty.rec
echo 'puts 1' > other.rb
while IFS='|' read -r file fragment; do
  [ -z "$file" ] && continue
  "$zandor" --replay "$file" observer.rb > out 2> err; status=$?
  check "$file: refused with status 1" 1 "$status"
  check "$file: the reason" "zandor: $file: $fragment" "$(cat err)"
  check "$file: nothing ran" "" "$(grep '^obs' out)"
done <<TABLE
cut_in_line.rec|frame $((lines - 1)): the file is cut short in the middle of a line
no_end.rec|frame $((lines - 1)): the file ends without its end line
renumbered.rec|frame 2: the line's check value does not match its text (damaged)
edited.rec|frame 3: the line's check value does not match its text (damaged)
missing_frame.rec|frame 4: the line is numbered frame 5 (a frame missing or repeated: damaged)
future.rec|header: the line's check value does not match its text (damaged)
text.rec|header: the line has no check value (damaged)
empty.rec|header: the file is empty
TABLE
"$zandor" --replay observer.rec other.rb > out 2> err; status=$?
check "another program: refused with status 1" 1 "$status"
check "another program: says so and names the way round" \
  "zandor: observer.rec: recorded from another program (observer.rb as it was then; its source has changed since, or this is another program); --replay-anyway replays it all the same" \
  "$(cat err)"
"$zandor" --replay observer.rec --replay-anyway other.rb > out 2> err; status=$?
check "--replay-anyway: the other program runs" "1" "$(cat out | grep -x 1)"
check "--replay-anyway: status 0" 0 "$status"
"$zandor" --record /nonexistent/dir/x.rec observer.rb > out 2> err; status=$?
check "an unwritable recording: status 1" 1 "$status"
check "an unwritable recording: says why" "zandor: /nonexistent/dir/x.rec: cannot be written: No such file or directory" "$(cat err)"

#----------------------------------------------------------------------------------------------
# Brell, played: the menu's Play button clicked, the ball jumping on space; the replay's
# screenshot of the last frame is the recording's, byte for byte
#----------------------------------------------------------------------------------------------
mkdir brell
game=$(dirname "$0")/../../game
grep -v '^#' "$game/sources.txt" | grep '\.rb$' | while read -r source; do cat "$game/$source"; echo; done > brell/main.rb
cp -r "$bin/assets" brell/
FRAMES=420

"$zandor" --record brell.rec --screenshot-after-frames $FRAMES brell/ > brell-record.out 2> brell-record.err &
pid=$!
wid=$(window_of Brell)
check "Brell: the window opened" "yes" "$([ -n "$wid" ] && echo yes)"
wait_for "grep -q '\"frame\":30,' brell.rec" 30
xdotool mousemove --window "$wid" 640 525
wait_for "grep -q '\"motion\",640,525' brell.rec" 20
xdotool click 1
wait_for "grep -q '\"button\",0,0' brell.rec" 20
for _ in 1 2 3 4 5; do
  sleep 0.4
  xdotool keydown space sleep 0.08 keyup space
done
wait_for "grep -q '\"key\",32,0' brell.rec" 20
finished "$pid" 60
check "Brell recording: status 0" 0 "$status"
check "Brell recording: nothing on standard error" "" "$(cat brell-record.err)"
check "Brell recording: the click reached the game before the last frame" "yes" \
  "$(grep -n '"button",0,1' brell.rec | head -1 | awk -F: -v f=$FRAMES '$1 < f {print "yes"}')"
check "Brell recording: so did the space presses" "yes" \
  "$(grep -n '"key",32,1' brell.rec | tail -1 | awk -F: -v f=$FRAMES '$1 < f {print "yes"}')"
mv brell/screenshot.png recorded.png
check "Brell recording: the shot shows the play scene (no buttons)" "30,30,30" "$(png_pixel recorded.png 500 510)"

"$zandor" --replay brell.rec --screenshot-after-frames $FRAMES brell/ > brell-replay.out 2> brell-replay.err &
pid=$!
wid=$(window_of Brell)
[ -n "$wid" ] && xdotool mousemove --window "$wid" 640 580 click 1 key space 2>/dev/null
finished "$pid" 60
check "Brell replay: status 0" 0 "$status"
check "Brell replay: nothing on standard error" "" "$(cat brell-replay.err)"
check "Brell replay: the same screenshot, byte for byte" "same" \
  "$(cmp -s recorded.png brell/screenshot.png && echo same || echo differs)"

finish
