#!/usr/bin/env bash
# zandor --screenshot-after: the shot of a drawn frame in the working directory, then the
# script's own loop ends and its teardown runs; for a script and for a folder.
# Usage: zandor_screenshot_after_test.sh <build>/bin   (needs an X display)
set -u
zandor=$(cd "$1" && pwd)/zandor
source "$(dirname "$0")/lib.sh"

use_scratch
mkdir game
cat > game/main.rb <<'RUBY'
init_window(320, 200, "screenshot after")
frames = 0
until window_should_close?
  begin_drawing
  clear_background(Colour.new(200, 30, 40, 255))
  draw_rectangle(0, 0, 20, 20, Colour.new(10, 220, 30, 255))
  end_drawing
  frames += 1
end
puts "loop ended after #{frames} frames"
close_window
puts "teardown ran"
RUBY

for form in script folder; do
  if [ $form = script ]; then
    where=$scratch; started=$(date +%s%N)
    timeout 60 "$zandor" --screenshot-after 0.5 game/main.rb > out 2> err; status=$?
  else
    where=$scratch/game; started=$(date +%s%N)
    timeout 60 "$zandor" --screenshot-after=0.5 game > out 2> err; status=$?
  fi
  elapsed_ms=$(( ($(date +%s%N) - started) / 1000000 ))
  check "$form: status 0" 0 "$status"
  check "$form: the loop ended and the teardown ran" "teardown ran" "$(cat out)"
  check "$form: frames were drawn" "yes" "$(grep -qE 'after [1-9][0-9]* frames' out && echo yes)"
  check "$form: the library logged the shot" "Screenshot taken successfully" "$(cat out)"
  check "$form: screenshot.png in the working directory" "yes" "$([ -s "$where/screenshot.png" ] && echo yes)"
  check "$form: the shot holds the frame's background" "200,30,40" "$(png_pixel "$where/screenshot.png" 160 100)"
  check "$form: and its rectangle" "10,220,30" "$(png_pixel "$where/screenshot.png" 5 5)"
  check "$form: the shot is 320x200" "320x200" "$(identify -format '%wx%h' "$where/screenshot.png")"
  check "$form: the run lasted at least the time asked" "yes" "$([ "$elapsed_ms" -ge 500 ] && echo yes)"
  check "$form: nothing on standard error" "" "$(cat err)"
done

finish
