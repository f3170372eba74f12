#!/usr/bin/env bash
# Watches memory and open files over a long run, where a slow leak shows:
#   scripts/soak-memory.sh brell MINUTES   Brell under random clicks, pointer moves and Space
#   scripts/soak-memory.sh watch SAVES     zandor --watch with a game saved SAVES times (one save
#                                          in ten raises, so the error screen comes and goes)
# Prints the resident memory (VmRSS) and the count of open files at the start, every tenth of
# the run and at the end. Not part of the test command. Without a display it starts its own X
# server, as scripts/test.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

usage() { echo "usage: scripts/soak-memory.sh brell MINUTES | watch SAVES" >&2; exit 2; }
[ $# -eq 2 ] && [[ "$2" =~ ^[1-9][0-9]*$ ]] || usage
mode=$1 amount=$2
case $mode in brell|watch) ;; *) usage ;; esac

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp -noreset" bash "$0" "$@"
fi
for binary in build/bin/brell build/bin/zandor; do
  [ -x "$binary" ] || { echo "soak-memory: no $binary; run scripts/build.sh first" >&2; exit 1; }
done

scratch=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy

# sample LABEL: one line of the process's resident memory and open files.
sample() {
  local rss files
  rss=$(awk '/^VmRSS:/ { printf "%.1f MB", $2 / 1024 }' "/proc/$pid/status")
  files=$(ls "/proc/$pid/fd" | wc -l)
  printf '%-14s %10s %6s files\n' "$1" "$rss" "$files"
}

# wait_for FILE TEXT COUNT: waits up to 20 s until TEXT appears COUNT times in FILE.
wait_for() {
  local deadline=$((SECONDS + 20))
  while [ "$(grep -c -F -- "$2" "$1" 2>/dev/null || true)" -lt "$3" ]; do
    [ $SECONDS -lt $deadline ] || { echo "soak-memory: waited 20 s for \"$2\" ($3) in $1" >&2; exit 1; }
    kill -0 "$pid" 2>/dev/null || { echo "soak-memory: the program ended" >&2; cat "$scratch/err" >&2; exit 1; }
    sleep 0.05
  done
}

if [ $mode = brell ]; then
  (cd "$scratch" && exec "$root/build/bin/brell") > "$scratch/out" 2> "$scratch/err" &
  pid=$!
  wid=$(timeout 30 xdotool search --sync --pid "$pid" --onlyvisible | head -1)
  [ -n "$wid" ] || { echo "soak-memory: Brell's window did not open" >&2; exit 1; }
  sample "start"
  end=$((SECONDS + amount * 60)) step=$((amount * 6)) next=$((SECONDS + amount * 6))
  while [ $SECONDS -lt $end ]; do
    kill -0 "$pid" 2>/dev/null || { echo "soak-memory: Brell ended" >&2; cat "$scratch/err" >&2; exit 1; }
    xdotool mousemove --window "$wid" $((RANDOM % 800)) $((RANDOM % 450)) \
      $([ $((RANDOM % 3)) = 0 ] && echo click 1) \
      $([ $((RANDOM % 2)) = 0 ] && echo key --window "$wid" space) 2>/dev/null || true
    sleep 0.1
    if [ $SECONDS -ge $next ]; then
      elapsed=$((SECONDS - end + amount * 60))
      sample "$((elapsed / 60)):$(printf %02d $((elapsed % 60)))"
      next=$((next + step))
    fi
  done
  sample "end"
else
  mkdir "$scratch/game"
  # save N: writes the game's N-th version as editors do (a new file moved into place).
  save() {
    local broken=
    [ $(($1 % 10)) = 0 ] && broken="draw_rectangel(1, 2, 3, 4, RED) if frames == 3"
    cat > "$scratch/game/main.rb.new" <<RUBY
init_window(320, 240, "soak $$")
set_target_fps(60)
frames = 0
puts "run $1."
until window_should_close?
  frames += 1
  $broken
  begin_drawing
  clear_background(Colour.new($(($1 % 256)), 80, 120, 255))
  draw_text("save $1", 10, 10, 20, RAYWHITE)
  end_drawing
end
close_window
RUBY
    mv "$scratch/game/main.rb.new" "$scratch/game/main.rb"
  }
  save 1
  "$root/build/bin/zandor" --watch "$scratch/game" > "$scratch/out" 2> "$scratch/err" &
  pid=$!
  wait_for "$scratch/out" "run 1." 1
  sample "start"
  for n in $(seq 2 "$amount"); do
    save "$n"
    wait_for "$scratch/out" "run $n." 1
    # a broken version: wait for its report before the next save replaces it
    [ $((n % 10)) = 0 ] && wait_for "$scratch/err" "undefined method 'draw_rectangel'" $((n / 10))
    [ $((n % (amount / 10 > 0 ? amount / 10 : 1))) = 0 ] && sample "save $n"
  done
  sample "end"
fi
