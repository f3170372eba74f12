#!/usr/bin/env bash
# zandor --watch=restart (every save runs the program again) as a person uses it, in one process
# and one window: start a game, save a
# changed version and see the new frame, change a -r file, save a broken version and see the
# error screen (its background and text, the report on standard error), copy the report with
# Control+C, fix the game and see it again; then break it once more and close the error screen.
# Usage: zandor_watch_test.sh <build>/bin   (needs an X display)
set -u
zandor=$(cd "$1" && pwd)/zandor
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

title="zandor watch $$"
use_scratch
mkdir game

# game VERSION: writes game/main.rb. Each version fills the window with its own colour; the
# "broken" one calls a misspelt method after a few frames; the "fixed" one also prints the
# clipboard's first line once.
game() {
  local colour=$1 extra=${2:-}
  cat > game/main.rb.new <<RUBY
init_window(400, 300, "$title")
set_target_fps(60)
frames = 0
puts "run started"
until window_should_close?
  frames += 1
  $extra
  begin_drawing
  clear_background($colour)
  draw_rectangle(0, 0, 40, 40, FRAME_MARK)
  end_drawing
end
close_window
RUBY
  mv game/main.rb.new game/main.rb      # saved as editors do: a new file in its place
}
echo 'FRAME_MARK = Colour.new(250, 250, 250, 255)' > marks.rb

game 'Colour.new(200, 30, 40, 255)'
"$zandor" --watch=restart -r marks.rb game > out 2> err &
pid=$!
wid=$(timeout 30 xdotool search --sync --name "^$title\$" | head -1)
check "the game's window opens" "yes" "$([ -n "$wid" ] && echo yes)"
[ -n "$wid" ] || finish
xdotool mousemove --window "$wid" 200 150
check "the first version's frame" "yes" "$(wait_window_pixel "$wid" 200 150 '200,30,40' 20 && echo yes)"
check "the -r file's mark" "250,250,250" "$(window_pixel "$wid" 10 10)"

game 'Colour.new(30, 160, 60, 255)'
check "a saved change shows in the same window" "yes" "$(wait_window_pixel "$wid" 200 150 '30,160,60' 20 && echo yes)"

echo 'FRAME_MARK = Colour.new(0, 0, 250, 255)' > marks.rb
check "a changed -r file runs again too" "yes" "$(wait_window_pixel "$wid" 10 10 '0,0,250' 20 && echo yes)"

game 'Colour.new(30, 160, 60, 255)' 'draw_rectangel(1, 2, 3, 4, RED) if frames == 5'
check "a broken version shows the error screen" "yes" \
  "$(wait_window_pixel "$wid" 395 150 '40,18,22' 20 && echo yes)"
check "the report is on standard error" "Did you mean? draw_rectangle" "$(cat err)"
check "with the file and line" "main.rb:7: undefined method 'draw_rectangel'" "$(cat err)"
# Text on the screen: some pixels of the report's rows are not the background
window_shot "$wid" screen.png
text_pixels=$(convert screen.png -crop 360x100+20+20 -fill black +opaque 'rgb(40,18,22)' \
  -fill white -opaque 'rgb(40,18,22)' -negate -format '%[fx:round(mean*w*h)]' info:)
check "the error screen shows text" "yes" "$([ "$text_pixels" -gt 100 ] && echo yes)"
check "the window's size is kept" "400x300" "$(identify -format '%wx%h' screen.png)"

# The copy makes the program the clipboard's owner; the fix is saved only then
owner() { python3 "$here/../support/clipboard_owner.py"; }
before=$(owner)
xdotool keydown ctrl; sleep 0.1; xdotool key c; sleep 0.1; xdotool keyup ctrl
for _ in $(seq 1 100); do [ "$(owner)" != "$before" ] && break; sleep 0.1; done
game 'Colour.new(20, 40, 200, 255)' 'puts "clipboard: #{get_clipboard_text.lines.first}" if frames == 1'
check "fixed: the game is back" "yes" "$(wait_window_pixel "$wid" 200 150 '20,40,200' 20 && echo yes)"
for _ in $(seq 1 100); do grep -qF 'clipboard: ' out && break; sleep 0.1; done
check "Control+C copied the report" "clipboard: " "$(grep -F 'clipboard: ' out)"
check "the copy is the report" "undefined method 'draw_rectangel'" "$(grep -F 'clipboard: ' out)"
check "still one window" "$wid" "$(xdotool search --name "^$title\$" | tr '\n' ' ' | sed 's/ $//')"
check "five runs in one process" 5 "$(grep -c 'run started' out)"

# A recursion without end: reported on the error screen; the watch survives and runs the fix
game 'Colour.new(20, 40, 200, 255)' 'def dive; dive; end; dive if frames == 3'
check "endless recursion: the error screen" "yes" "$(wait_window_pixel "$wid" 395 150 '40,18,22' 20 && echo yes)"
check "endless recursion: reported" "stack level too deep (SystemStackError)" "$(cat err)"
game 'Colour.new(200, 30, 40, 255)'
check "after the recursion: the game is back" "yes" "$(wait_window_pixel "$wid" 200 150 '200,30,40' 20 && echo yes)"

game 'Colour.new(20, 40, 200, 255)' 'raise "broken again" if frames == 3'
check "broken again: the error screen" "yes" "$(wait_window_pixel "$wid" 395 150 '40,18,22' 20 && echo yes)"
python3 "$here/../support/close_window.py" "$wid"
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid"; status=$?
pid=
check "closing the error screen quits, status 1" 1 "$status"

if [ "$failed" -ne 0 ]; then echo "--- stdout"; tail -20 out; echo "--- stderr"; cat err; fi
finish
