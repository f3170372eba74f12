# The menu as a player sees it: background, buttons, hover colours, the demo ball bouncing, and
# "Leave the Game" ending the run with status 0.
set -u
BIN=${1:?usage: bash brell_menu_test.sh <build>/bin}
. "$(dirname "$0")/../fixtures/game/brell_e2e.sh"

start_brell
sleep 0.3
shot menu
expect_pixel menu 200 650 "30,30,30" "menu background"
expect_pixel menu 500 510 "244,244,244" "Play button fill"
expect_pixel menu 500 580 "244,244,244" "Leave the Game button fill"
expect_pixel menu 490 525 "158,158,158" "Play button border"
expect_pixel menu 785 510 "244,244,244" "Play button fill, right side"
expect_pixel menu 789 510 "158,158,158" "Play button border, right side"
read -r x y <<<"$(ball "$WORK/menu.png")"
[ "$x" != "none" ] || fail "no ball on the menu"
[ "$x" -ge 620 ] && [ "$x" -le 660 ] || fail "the demo ball is at x $x, expected about 640"

# The demo ball bounces between about 200 and 416, once every 0.8 s or so: the game library's
# own F12 screenshots, each taken once the one before is written (each in a later frame, as a
# slow machine's frames come), until two show the ball 30 or more apart (at most 16 shots).
ys=""
low=0
high=0
for i in $(seq 0 15); do
  press_key F12
  file=$(game_shot "$i")
  wait_file "$file"
  read -r _ y <<<"$(ball "$file")"
  [ -n "$y" ] && [ "$y" != none ] || continue
  ys="$ys $y"
  low=$(printf '%s\n' $ys | sort -n | tail -1)
  high=$(printf '%s\n' $ys | sort -n | head -1)
  [ $((low - high)) -lt 30 ] || [ $i -lt 5 ] || break
done
[ $((low - high)) -ge 30 ] || fail "the demo ball does not bounce: heights$ys"
[ "$high" -ge 150 ] || fail "the demo ball leaves its range: heights$ys"

# Hover: the pointer over "Play" turns it grey, "Leave the Game" stays white.
xdotool mousemove --window "$WID" 640 525
wait_for_pixel 500 510 "204,204,204" 5 || fail "Play never showed its hover colour"
shot hover
expect_pixel hover 490 525 "130,130,130" "Play hover border"
expect_pixel hover 500 580 "244,244,244" "Leave the Game stays unhovered"

# Pressing outside the buttons does nothing.
# (Judged a few frames after the click: the demo ball prints a line each frame.)
xdotool mousemove --window "$WID" 640 680
before=$(demo_lines)
click
for _ in $(seq 1 100); do [ "$(demo_lines)" -ge $((before + 3)) ] && break; sleep 0.1; done
kill -0 "$BRELL_PID" 2>/dev/null || fail "brell ended after a click outside the buttons"

# Left once the menu has run 30 frames, however slow the machine
for _ in $(seq 1 100); do [ "$(demo_lines)" -ge 30 ] && break; sleep 0.1; done
xdotool mousemove --window "$WID" 640 595
wait_for_pixel 500 580 "204,204,204" 5 || fail "Leave the Game never showed its hover colour"
click
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "Leave the Game ended with status $STATUS"
[ ! -s "$WORK/stderr" ] || fail "brell wrote to standard error: $(head -5 "$WORK/stderr")"
lines=$(demo_lines)
[ "$lines" -ge 30 ] || fail "only $lines demo ball lines on standard output"

# The ball turns once it is below 400, but it falls for the whole of the frame in which it
# passes that line, and a screenshot makes its frame long: how deep it went is read from the
# heights the game printed each frame (whole once it has exited), and every dip below 416 must
# turn upwards within three frames.
printed=$(grep -E '^[0-9]+\.[0-9]+$' "$WORK/stdout" | cut -d. -f1)
deepest=$(printf '%s\n' $printed | sort -n | tail -1)
[ "$low" -le $((deepest > 420 ? deepest + 10 : 430)) ] || fail "the demo ball leaves its range: heights$ys (deepest printed $deepest)"
printf '%s\n' $printed | awk '$1 > 416 { if (run && $1 < prev) turned = 1; run++; if (run > 3 && !turned) exit 1; prev = $1; next }
                            { run = 0; turned = 0; prev = $1 }' ||
  fail "the demo ball fell past 416 and did not turn upwards within three frames"
echo "menu: ok ($lines demo ball lines)"
