#!/usr/bin/env bash
# zandor --watch and a script stuck in a loop of its own: one that never ends its frame, and one
# whose drawing loop ignores window_should_close?. A save (for the first) or Escape or the close
# button (for the second) ends it within a few seconds: zandor starts again in its place and
# shows the error screen with what happened and where; the next save runs the game again.
# Usage: zandor_watch_stuck_test.sh <build>/bin   (needs an X display)
set -u
zandor=$(cd "$1" && pwd)/zandor
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

title="zandor stuck $$"
use_scratch
mkdir game

# game COLOUR [LOOP]: writes game/main.rb, a game filling its window with COLOUR; LOOP replaces
# its frame loop.
game() {
  local colour=$1 loop=${2:-}
  if [ -z "$loop" ]; then
    loop="until window_should_close?
  frames += 1
  stuck = true if frames == STUCK_AFTER
  while stuck
    frames.abs
  end
  begin_drawing
  clear_background($colour)
  end_drawing
end"
  fi
  cat > game/main.rb.new <<RUBY
init_window(400, 300, "$title")
set_target_fps(60)
STUCK_AFTER = $stuck_after
frames = 0
stuck = false
puts "run started"
$loop
close_window
RUBY
  mv game/main.rb.new game/main.rb
}

# wait_for TEXT FILE SECONDS: true once FILE holds TEXT.
wait_for() {
  local deadline=$((SECONDS + $3))
  until grep -qF "$1" "$2"; do
    [ $SECONDS -gt $deadline ] && return 1
    sleep 0.1
  done
}

# wait_exit SECONDS: sets $ended to the status of $pid once it has ended, or "running".
wait_exit() {
  local deadline=$((SECONDS + $1))
  ended=running
  while kill -0 "$pid" 2>/dev/null; do
    [ $SECONDS -gt $deadline ] && return
    sleep 0.1
  done
  wait "$pid"; ended="exit $?"
  pid=
}

# A frame that never ends, then a save.
stuck_after=-1
game 'Colour.new(200, 30, 40, 255)'
"$zandor" --watch game > out 2>> err &      # appended, so that the test can empty it
pid=$!
wid=$(timeout 30 xdotool search --sync --name "^$title\$" | head -1)
check "the game's window opens" yes "$([ -n "$wid" ] && echo yes)"
[ -n "$wid" ] || finish
check "the game runs" yes "$(wait_window_pixel "$wid" 200 150 '200,30,40' 20 && echo yes)"
# Stuck from its second frame on: the first frame shows, then the update never ends.
stuck_after=2
game 'Colour.new(30, 160, 60, 255)'
check "the second version draws its first frame" yes "$(wait_window_pixel "$wid" 200 150 '30,160,60' 20 && echo yes)"
stuck_after=-1
game 'Colour.new(20, 40, 200, 255)'
check "a save ends the stuck run" yes "$(wait_for 'The frame did not end within 3 s' err 15 && echo yes)"
# mruby notes a frame's line only at some instructions, so the line named is the last one the
# interpreter noted: a line of the game's frame loop (from `until` to its `end`).
loop_first=$(grep -n '^until' game/main.rb | cut -d: -f1)
loop_last=$(grep -n '^end$' game/main.rb | tail -1 | cut -d: -f1)
seen=$(sed -n 's/.*(last seen at main\.rb:\([0-9]*\)).*/\1/p' err | head -1)
check "the report names a line of the stuck loop" yes \
  "$([ -n "$seen" ] && [ "$seen" -ge "$loop_first" ] && [ "$seen" -le "$loop_last" ] && echo yes || cat err)"
screen=$(timeout 20 xdotool search --sync --name '^zandor$' | head -1)
check "the error screen shows" yes "$([ -n "$screen" ] && wait_window_pixel "$screen" 395 150 '40,18,22' 20 && echo yes)"
check "the same process" yes "$(kill -0 "$pid" 2>/dev/null && echo yes)"
touch game/main.rb
check "the next save runs the game again" yes "$(wait_window_pixel "$screen" 200 150 '20,40,200' 20 && echo yes)"

# A drawing loop that ignores window_should_close?: Escape, and then the close button.
game 'Colour.new(200, 200, 40, 255)' 'loop do
  begin_drawing
  clear_background(Colour.new(200, 200, 40, 255))
  end_drawing
end'
for how in Escape close; do
  check "$how: the looping version runs" yes "$(wait_window_pixel "$screen" 200 150 '200,200,40' 20 && echo yes)"
  : > err
  if [ $how = Escape ]; then
    xdotool mousemove --window "$screen" 200 150
    xdotool key Escape
  else
    python3 "$here/../support/close_window.py" "$screen"
  fi
  check "$how: ends the run" yes "$(wait_for 'did not end within 3 s of being asked to' err 15 && echo yes)"
  screen=$(timeout 20 xdotool search --sync --name '^zandor$' | head -1)
  check "$how: the error screen shows" yes "$([ -n "$screen" ] && wait_window_pixel "$screen" 395 150 '40,18,22' 20 && echo yes)"
  [ $how = Escape ] && touch game/main.rb
done

xdotool mousemove --window "$screen" 200 150
xdotool key Escape
wait_exit 20
check "Escape on the error screen quits" "exit 1" "$ended"
if [ "$failed" -ne 0 ]; then echo "--- stdout"; tail -20 out; echo "--- stderr"; cat err; fi
finish
