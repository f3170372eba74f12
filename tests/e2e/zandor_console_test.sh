#!/usr/bin/env bash
# The console into a running game, as a person uses it. With --console, Ruby lines piped to
# standard input change the running game (its next frame shows it), print their answers, report
# an exception without ending the game, wait for the rest of an unfinished entry, and the end of
# input ends nothing. Under --watch, F1 opens the console over the game: what is typed there runs
# in the game and the game does not see it; Up recalls a line; Escape closes it and gives the
# keyboard back.
# Usage: zandor_console_test.sh <build>/bin   (needs an X display)
set -u
zandor=$(cd "$1" && pwd)/zandor
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

title="zandor console $$"
use_scratch

# The game fills its window with $colour; the square at the bottom left turns yellow once the
# game has seen a typed character or the space bar.
cat > game.rb <<RUBY
init_window(400, 300, "$title")
set_target_fps(60)
\$colour = Colour.new(200, 30, 40, 255)
seen = 0
until window_should_close?
  seen += 1 while get_char_pressed != 0
  seen += 1 if is_key_pressed?(KEY_SPACE)
  begin_drawing
  clear_background(\$colour)
  draw_rectangle(0, 250, 50, 50, seen > 0 ? Colour.new(250, 250, 0, 255) : Colour.new(0, 0, 0, 255))
  end_drawing
end
close_window
RUBY

# A key held long enough for a poll to see it down
press() { for key in "$@"; do xdotool keydown "$key"; sleep 0.1; xdotool keyup "$key"; done; }
close_window() { python3 "$here/../support/close_window.py" "$1"; }

# wait_output TEXT: true once standard output holds TEXT (bounded)
wait_output() {
  for _ in $(seq 1 200); do
    grep -qF -- "$1" out && return 0
    sleep 0.1
  done
  return 1
}

# --- standard input ---------------------------------------------------------------------------
mkfifo lines
"$zandor" --console game.rb < lines > out 2> err &
pid=$!
exec 3> lines
wid=$(timeout 30 xdotool search --sync --name "^$title\$" | head -1)
check "the game's window opens" "yes" "$([ -n "$wid" ] && echo yes)"
[ -n "$wid" ] || finish
check "the game's first colour" "yes" "$(wait_window_pixel "$wid" 200 150 '200,30,40' 20 && echo yes)"

echo '$colour = Colour.new(30, 160, 60, 255)' >&3
check "a piped line changes the running game" "yes" "$(wait_window_pixel "$wid" 200 150 '30,160,60' 20 && echo yes)"

echo '[1, 2, 3].sum * 7' >&3
check "an answer is its inspect" "yes" "$(wait_output '=> 42' && echo yes)"

echo 'no_such_helper(1)' >&3
check "an exception is reported on standard output" "yes" \
  "$(wait_output "undefined method 'no_such_helper'" && echo yes)"
echo '$colour = Colour.new(20, 40, 200, 255)' >&3
check "the game runs on after the exception" "yes" "$(wait_window_pixel "$wid" 200 150 '20,40,200' 20 && echo yes)"

# Unfinished entries wait for their end: a method over three lines, a list, a string
printf '%s\n' 'def twice(n)' '  n * 2' 'end' '[twice(21),' '1].sum' '$text = "one' 'two"' >&3
check "a method defined over three lines" "yes" "$(wait_output '=> :twice' && echo yes)"
check "a bracket left open" "yes" "$(wait_output '=> 43' && echo yes)"
check "a string left open" "yes" "$(wait_output '=> "one\ntwo"' && echo yes)"
check "no line was run before its entry ended" "" "$(grep -E 'SyntaxError|syntax error' out err)"

exec 3>&-        # the end of input
xdotool windowfocus --sync "$wid" 2>/dev/null
press space
check "the end of input ends nothing: the game reads its keys" "yes" \
  "$(wait_window_pixel "$wid" 25 275 '250,250,0' 20 && echo yes)"
close_window "$wid"
wait "$pid"; status=$?
pid=
check "the game ends as usual" 0 "$status"

# --- the overlay (F1 under --watch) ----------------------------------------------------------
"$zandor" --watch game.rb > out 2> err < /dev/null &
pid=$!
wid=$(timeout 30 xdotool search --sync --name "^$title\$" | head -1)
check "watch: the window opens" "yes" "$([ -n "$wid" ] && echo yes)"
[ -n "$wid" ] || finish
check "watch: the game's first colour" "yes" "$(wait_window_pixel "$wid" 200 290 '200,30,40' 20 && echo yes)"
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool mousemove --window "$wid" 200 150
press F1
check "F1 opens the console over the top of the game" "yes" \
  "$( for _ in $(seq 1 100); do [ "$(window_pixel "$wid" 390 5)" != '200,30,40' ] && echo yes && break; sleep 0.1; done )"

xdotool type --delay 30 '$colour = Colour.new(30, 160, 60, 255)'
press Return
check "a line typed into the console runs in the game" "yes" "$(wait_window_pixel "$wid" 200 290 '30,160,60' 20 && echo yes)"
xdotool type --delay 30 '$colour = Colour.new(20, 40, 200, 255)'
press Return
check "a second line" "yes" "$(wait_window_pixel "$wid" 200 290 '20,40,200' 20 && echo yes)"
press Up Up Return
check "Up recalls an earlier line" "yes" "$(wait_window_pixel "$wid" 200 290 '30,160,60' 20 && echo yes)"
check "the game saw none of the typing" "0,0,0" "$(window_pixel "$wid" 25 275)"

press Escape
check "Escape closes the console (the window stays)" "yes" "$(wait_window_pixel "$wid" 390 5 '30,160,60' 20 && echo yes)"
press space
check "the game has the keyboard back" "yes" "$(wait_window_pixel "$wid" 25 275 '250,250,0' 20 && echo yes)"
close_window "$wid"
wait "$pid"; status=$?
pid=
check "watch: the game ends as usual" 0 "$status"
finish
