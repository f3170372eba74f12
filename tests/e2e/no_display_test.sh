#!/usr/bin/env bash
# Without a display (DISPLAY unset, no SDL_VIDEODRIVER chosen) init_window fails honestly: a
# warning naming the cause, the window not ready, window_should_close? true, so a game's loop
# ends at once.
# Usage: no_display_test.sh <build>/bin
set -u
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/lib.sh"

use_scratch
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)

"${no_display[@]}" timeout 30 "$bin/zandor" -e '
  init_window(320, 200, "no display")
  puts "ready=#{is_window_ready?} should_close=#{window_should_close?}"' > out 2> err
status=$?
check "zandor: status 0" 0 "$status"
check "zandor: the window is not ready and should close" "ready=false should_close=true" "$(cat out)"
check "zandor: the warning names the cause" \
  "WARNING: GLFW: Error: no display to open a window on: DISPLAY is not set" "$(cat out)"

cp -r "$bin/brell" "$bin/assets" "$scratch/"
"${no_display[@]}" timeout 30 "$scratch/brell" > out 2> err
status=$?
check "brell: its loop ends at once, status 0 (124 would be the time limit)" 0 "$status"
check "brell: the warning names the cause" "no display to open a window on: DISPLAY is not set" "$(cat out)"
check "brell: the window failed" "WARNING: GLFW: Failed to initialize Window" "$(cat out)"

# The tests' own stand-in driver still works when chosen by name
env -u DISPLAY SDL_VIDEODRIVER=offscreen timeout 30 "$bin/zandor" -e '
  init_window(320, 200, "offscreen"); puts "ready=#{is_window_ready?}"; close_window' > out 2> err
check "SDL_VIDEODRIVER=offscreen chosen by name: the window opens" "ready=true" "$(cat out)"

finish
