# From the menu into play: "Play" fades to the play scene, the space bar makes the ball rise,
# ten seconds of play with space pressed at intervals, then the window's close button ends the
# run with status 0.
set -u
BIN=${1:?usage: bash brell_play_test.sh <build>/bin}
. "$(dirname "$0")/../fixtures/game/brell_e2e.sh"

started=$(date +%s%N)
start_brell
xdotool mousemove --window "$WID" 640 525
wait_for_pixel 500 510 "204,204,204" 5 || fail "Play never showed its hover colour"
xdotool click 1

# The menu darkens, then the play scene shows: no buttons, the same background.
wait_for_pixel 500 510 "30,30,30" 10 || fail "the play scene never showed"
menu_ms=$((($(date +%s%N) - started) / 1000000))
shot play
expect_pixel play 200 650 "30,30,30" "play background"
expect_pixel play 500 580 "30,30,30" "no Leave the Game button in play"

# The ball rises after a space press (it only falls by itself once the fade-in is over).
rose=no
for attempt in 1 2 3 4 5 6 7 8; do
  xdotool key space
  shot "a$attempt"
  shot "b$attempt"
  read -r _ y1 <<<"$(ball "a$attempt")"
  read -r _ y2 <<<"$(ball "b$attempt")"
  if [ -n "${y1:-}" ] && [ -n "${y2:-}" ] && [ "$y1" != "none" ] && [ "$y2" != "none" ] && [ $((y1 - y2)) -ge 5 ]; then
    rose=yes
    break
  fi
  sleep 0.2
done
[ "$rose" = yes ] || fail "the ball never rose after a space press"

# Ten seconds of play, space now and then.
end=$((SECONDS + 10))
while [ $SECONDS -lt $end ]; do
  kill -0 "$BRELL_PID" 2>/dev/null || fail "brell ended during play"
  xdotool key space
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
echo "play: ok ($lines demo ball lines in ${menu_ms} ms)"
