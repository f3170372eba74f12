# From the menu into play: "Play" fades to the play scene, the space bar makes the ball rise,
# ten seconds of play with space pressed at intervals, then the window's close button ends the
# run with status 0. The moments that need exact timing are caught with the game library's own
# F12 screenshots, taken in the frame the key reaches the game.
set -u
BIN=${1:?usage: bash brell_play_test.sh <build>/bin}
. "$(dirname "$0")/../fixtures/game/brell_e2e.sh"

started=$(date +%s%N)
start_brell
xdotool mousemove --window "$WID" 640 525
wait_for_pixel 500 510 "204,204,204" 5 || fail "Play never showed its hover colour"
click

# 0.5 s of fade-out, then play: the ball starts with a jump of its own, which is over after
# 0.4 s; from then on it only rises after a space press.
sleep 0.9
# One xdotool run, so that the keys follow each other closely: space, then an F12 screenshot
# during the press and another a little later, both within the 0.4 s rise of a jump. A slow
# machine may take both screenshots in one poll, of the same frame: the press is then tried
# again (each press starts a new jump, so the ball stays in the window).
for try in 0 1 2; do
  rise1=$(game_shot $((2 * try)))
  rise2=$(game_shot $((2 * try + 1)))
  xdotool keydown space sleep 0.05 keydown F12 sleep 0.05 keyup F12 keyup space \
    sleep 0.1 keydown F12 sleep 0.05 keyup F12
  [ "$try" -gt 0 ] || menu_ms=$((($(date +%s%N) - started) / 1000000))
  wait_file "$rise1"
  wait_file "$rise2"
  cmp -s "$rise1" "$rise2" || break
done
read -r x1 y1 <<<"$(ball "$rise1")"
read -r x2 y2 <<<"$(ball "$rise2")"
[ "$x1" != none ] && [ "$x2" != none ] || fail "no ball in the play scene ($x1 $y1 / $x2 $y2)"
[ $((y1 - y2)) -ge 5 ] || fail "the ball did not rise after the space press: y $y1 then $y2"
[ "$x2" -lt 640 ] || fail "the ball does not drift left: x $x1 then $x2"

# The play scene as drawn: the background and no buttons.
wait_for_pixel 500 510 "30,30,30" 10 || fail "the play scene never showed"
shot play
expect_pixel play 200 650 "30,30,30" "play background"
expect_pixel play 500 580 "30,30,30" "no Leave the Game button in play"

# Ten seconds of play, space now and then.
end=$((SECONDS + 10))
while [ $SECONDS -lt $end ]; do
  kill -0 "$BRELL_PID" 2>/dev/null || fail "brell ended during play"
  press_key space
  sleep 0.45
done

close_window
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "closing the window ended with status $STATUS"
[ ! -s "$WORK/stderr" ] || fail "brell wrote to standard error: $(head -5 "$WORK/stderr")"
# The demo ball prints once per menu frame and stops when "Play" pauses it: at 60 frames per
# second the lines cover the time on the menu, not the ten seconds of play.
lines=$(demo_lines)
[ "$lines" -ge 10 ] || fail "only $lines demo ball lines"
[ "$lines" -le $((menu_ms * 62 / 1000 + 30)) ] || fail "$lines demo ball lines for ${menu_ms} ms on the menu"
echo "play: ok (ball y $y1 then $y2; $lines demo ball lines in ${menu_ms} ms)"
