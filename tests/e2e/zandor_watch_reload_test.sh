#!/usr/bin/env bash
# zandor --watch reloading saved files into the running game, as a person uses it: move the
# player with the keyboard, change the colour it is drawn in (a required file) and see the new
# colour where the player now is; save a file with a syntax error, then one that raises, and see
# the report over the still-running game until the fix; a framework game whose update raises is
# paused under the report and goes on from where it stopped once the fix is saved; a save of the
# main script starts the game again.
# Usage: zandor_watch_reload_test.sh <build>/bin   (needs an X display)
set -u
zandor=$(cd "$1" && pwd)/zandor
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

title="zandor reload $$"
use_scratch
mkdir game

# save FILE: writes standard input to FILE as editors do, a new file put in its place.
save() {
  cat > "$1.new"
  mv "$1.new" "$1"
}

# wait_for TEXT FILE SECONDS: true once FILE holds a line containing TEXT.
wait_for() {
  local deadline=$((SECONDS + $3))
  until grep -qF -- "$1" "$2"; do
    [ $SECONDS -gt $deadline ] && return 1
    sleep 0.1
  done
}

# wait_count TEXT N FILE SECONDS: true once FILE holds N lines containing TEXT.
wait_count() {
  local deadline=$((SECONDS + $4))
  until [ "$(grep -cF -- "$1" "$3")" -ge "$2" ]; do
    [ $SECONDS -gt $deadline ] && return 1
    sleep 0.1
  done
}

# wait_dimmed WINDOW X Y "r,g,b" SECONDS: true once the pixel shows the colour under the
# overlay: less than half as bright as what the game draws there (the sum of its channels).
wait_dimmed() {
  local deadline=$((SECONDS + $5)) r g b pr pg pb
  IFS=, read -r r g b <<< "$4"
  while [ $SECONDS -le $deadline ]; do
    IFS=, read -r pr pg pb <<< "$(window_pixel "$1" "$2" "$3")"
    [ -n "$pb" ] && [ $(((pr + pg + pb) * 2)) -lt $((r + g + b)) ] && return 0
    sleep 0.1
  done
  return 1
}

# frames_go_on: true once the game has reported a frame later than the last one it reported.
frames_go_on() {
  local last
  last=$(grep -o '^frame [0-9]*' out | tail -1 | cut -d' ' -f2)
  for _ in $(seq 1 100); do
    [ "$(grep -o '^frame [0-9]*' out | tail -1 | cut -d' ' -f2)" != "$last" ] && return 0
    sleep 0.1
  done
  return 1
}

# press KEY: held long enough for a frame's poll to see it down.
press() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; }

BACKGROUND='120,160,220'
# The overlay's text stays 20 pixels clear of the window's edges: the players are probed there.

# The game: a player moved 60 pixels right by each press of Right (to the window's right edge), drawn by a required file; a
# texture loaded once, drawn in the corner; a frame count reported every 30 frames.
save game/main.rb <<RUBY
require_relative "player"
init_window(400, 300, "$title")
set_target_fps(60)
badge = load_texture_from_image(gen_image_colour(10, 10, Colour.new(250, 250, 0, 255)))
\$player = Player.new(330, 150)
frames = 0
puts "run started"
\$stdout.flush

def on_reload(paths)
  puts "reloaded #{paths.map { |path| File.basename(path) }.join(',')} with the player at #{\$player.x}"
  \$stdout.flush
end

until window_should_close?
  frames += 1
  if is_key_pressed?(KEY_RIGHT)
    \$player.x += 60
    puts "player at #{\$player.x}"
  end
  puts "frame #{frames}" if frames % 30 == 0
  \$stdout.flush
  begin_drawing
  clear_background(Colour.new(120, 160, 220, 255))
  draw_texture(badge, 0, 0, WHITE)
  \$player.draw
  end_drawing
end
close_window
RUBY
# player COLOUR: the player's file, drawing in COLOUR (a constant, replaced by each reload)
player() {
  save game/player.rb <<RUBY
class Player
  COLOUR = Colour.new($1, 255)
  attr_accessor :x, :y

  def initialize(x, y)
    @x = x
    @y = y
  end

  def draw
    draw_rectangle(@x - 15, @y - 15, 30, 30, COLOUR)
  end
end
RUBY
}
player '200, 30, 40'

"$zandor" --watch game > out 2>> err &      # appended, so that the test can empty it
pid=$!
wid=$(timeout 30 xdotool search --sync --name "^$title\$" | head -1)
check "the game's window opens" yes "$([ -n "$wid" ] && echo yes)"
[ -n "$wid" ] || finish
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool mousemove --window "$wid" 200 280
check "the player at the start" yes "$(wait_window_pixel "$wid" 330 150 '200,30,40' 20 && echo yes)"
press Right
check "Right moves the player" yes "$(wait_for 'player at 390' out 10 && echo yes)"
check "the player drawn where it moved" yes "$(wait_window_pixel "$wid" 392 150 '200,30,40' 20 && echo yes)"

player '30, 160, 60'
check "a saved required file: the new colour where the player is" yes \
  "$(wait_window_pixel "$wid" 392 150 '30,160,60' 20 && echo yes)"
check "the player was not moved back" "$BACKGROUND" "$(window_pixel "$wid" 330 150)"
check "the loaded texture is still drawn" "250,250,0" "$(window_pixel "$wid" 5 5)"
check "on_reload gets the saved file, after it ran" yes \
  "$(wait_for 'reloaded player.rb with the player at 390' out 10 && echo yes)"
check "no new run" 1 "$(grep -c 'run started' out)"
check "a constant replaced without a warning" "" "$(grep -i warn err)"

# A broken save: the report over the game, which goes on; the next good save removes it.
# Each version: what is wrong|what the report says|the file's text
broken_versions=(
  'a syntax error|player.rb:3: syntax error|class Player
  def draw(
end'
  'an exception|player.rb:1: half written (RuntimeError)|raise "half written"'
)
for version in "${broken_versions[@]}"; do
  kind=${version%%|*} rest=${version#*|}
  said=${rest%%|*} text=${rest#*|}
  : > err
  printf '%s\n' "$text" | save game/player.rb
  check "$kind: the report over the game" yes "$(wait_dimmed "$wid" 395 60 "$BACKGROUND" 20 && echo yes)"
  check "$kind: the report on standard error" "$said" "$(cat err)"
  check "$kind: the game keeps running" yes "$(frames_go_on && echo yes)"
  check "$kind: the player drawn as before, under the report" yes \
    "$(wait_dimmed "$wid" 392 150 '30,160,60' 5 && echo yes)"
  player '20, 40, 200'
  check "$kind: the fix removes the report" yes "$(wait_window_pixel "$wid" 395 60 "$BACKGROUND" 20 && echo yes)"
  check "$kind: the fix drawn where the player is" yes \
    "$(wait_window_pixel "$wid" 392 150 '20,40,200' 20 && echo yes)"
  player '30, 160, 60'
  check "$kind: back to the first fix" yes "$(wait_window_pixel "$wid" 392 150 '30,160,60' 20 && echo yes)"
done
check "still no new run" 1 "$(grep -c 'run started' out)"

# A save of the main script starts the game again: the player back at the start.
touch game/main.rb
check "a saved main script runs the game again" yes "$(wait_count 'run started' 2 out 20 && echo yes)"
check "the new run starts from the beginning" yes "$(wait_window_pixel "$wid" 330 150 '30,160,60' 20 && echo yes)"

python3 "$here/../support/close_window.py" "$wid"
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid"; status=$?
pid=
check "closing the game ends the watch, status 0" 0 "$status"
if [ "$failed" -ne 0 ]; then echo "--- stdout"; tail -20 out; echo "--- stderr"; cat err; fi

# A framework game: a hero node moved by Right; its update raises once a broken version of its
# file is saved.
mkdir scene
save scene/main.rb <<RUBY
require "zandor/framework"
require_relative "hero"

class Field < Scene
  def setup
    add_child(Hero.new)
  end
end

init_window(400, 300, "$title")
set_target_fps(60)
manager = SceneManager.new(Field.new)
puts "run started"
\$stdout.flush
until window_should_close?
  manager.update(get_frame_time)
  begin_drawing
  clear_background(Colour.new(120, 160, 220, 255))
  manager.render
  end_drawing
end
close_window
RUBY
# hero COLOUR [MORE]: the hero's file, drawing in COLOUR; MORE ends its update
hero() {
  save scene/hero.rb <<RUBY
class Hero < Node
  COLOUR = Colour.new($1, 255)

  def x
    @x ||= 330
  end

  def update(delta)
    if is_key_pressed?(KEY_RIGHT)
      @x = x + 60
      puts "hero at #{@x}"
      \$stdout.flush
    end
    ${2:-}
  end

  def render
    draw_rectangle(x - 15, 135, 30, 30, COLOUR)
  end
end
RUBY
}
hero '200, 30, 40'
: > out
"$zandor" --watch scene > out 2> err &
pid=$!
wid=$(timeout 30 xdotool search --sync --name "^$title\$" | head -1)
check "scene: the window opens" yes "$([ -n "$wid" ] && echo yes)"
[ -n "$wid" ] || finish
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool mousemove --window "$wid" 200 280
check "scene: the hero at the start" yes "$(wait_window_pixel "$wid" 330 150 '200,30,40' 20 && echo yes)"
press Right
check "scene: Right moves the hero" yes "$(wait_for 'hero at 390' out 10 && echo yes)"

hero '200, 30, 40' 'trip_over_rock'
check "scene: an update that raises shows the report over the game" yes \
  "$(wait_dimmed "$wid" 395 60 "$BACKGROUND" 20 && echo yes)"
check "scene: the report on standard error" "undefined method 'trip_over_rock'" "$(cat err)"
check "scene: the last frame kept under the report" yes "$(wait_dimmed "$wid" 392 150 '200,30,40' 5 && echo yes)"
# Paused: this press must not move the hero (an update would move it before it raises)
press Right
hero '30, 160, 60'
check "scene: the fix removes the report" yes "$(wait_window_pixel "$wid" 395 60 "$BACKGROUND" 20 && echo yes)"
check "scene: the hero where it stopped, in the fix's colour" yes \
  "$(wait_window_pixel "$wid" 392 150 '30,160,60' 20 && echo yes)"
press Right
check "scene: it goes on from there" yes "$(wait_for 'hero at 450' out 10 && echo yes)"
check "scene: every move seen, none while paused" "hero at 390,hero at 450" "$(grep 'hero at' out | paste -sd,)"
check "scene: no new run" 1 "$(grep -c 'run started' out)"
python3 "$here/../support/close_window.py" "$wid"
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid"; status=$?
pid=
check "scene: closing ends the watch, status 0" 0 "$status"
if [ "$failed" -ne 0 ]; then echo "--- stdout"; tail -20 out; echo "--- stderr"; cat err; fi

# Without --watch the framework lets the exception end the game, as it always has
hero '200, 30, 40' 'trip_over_rock'
timeout 60 "$zandor" scene > out 2> err
check "without --watch: the exception ends the game with status 1" 1 "$?"
check "without --watch: reported" "undefined method 'trip_over_rock'" "$(cat err)"

finish
