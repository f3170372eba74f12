#!/usr/bin/env bash
# Runs the benchmark scenes, each on zandor (Ruby) and as its C++ twin, and prints a table.
#   bench/run.sh [scene...] [--n LIST]
# Scenes: bunnymark shapes shapes10 startup (default: all). LIST: N values separated by commas or
# spaces (default 0,1000,10000,50000,100000). "startup" ignores LIST: it runs bunnymark at N=1000.
#
# Builds nothing: it runs build/bin/zandor and the twins build/bin/bunnymark_twin and
# build/bin/shapes_twin (BUILD_DIR=... for another build tree), from the repository root.
# Without DISPLAY it starts its own X server (Xvfb :D -screen 0 1280x720x24, no window manager).
#
# A run whose frames 4 to 8 average over a second stops early ("skipped"); the larger N of that
# scene and runner are then skipped without running. Scripts cannot read the renderer's draw-call
# count: their rows say n/a, the twin's row beside them has the figure.
#
# Start-up: each runner is started 5 times with bunnymark N=1000 and --first-frame under
# /usr/bin/time -v. The launch time is read ($EPOCHREALTIME) in the very process that then execs
# the runner, which prints the wall clock once its first end_drawing returns; the difference is
# the start-up time, and time's "Maximum resident set size" the whole process's peak RSS. The
# table gives the medians of the 5 runs.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=${BUILD_DIR:-$root/build}/bin
scenes=()
sizes=(0 1000 10000 50000 100000)
while [ $# -gt 0 ]; do
    case $1 in
        --n) read -ra sizes <<<"${2//,/ }"; shift 2 ;;
        --n=*) v=${1#--n=}; read -ra sizes <<<"${v//,/ }"; shift ;;
        -h|--help) sed -n '2,20p' "$0"; exit 0 ;;
        *) scenes+=("$1"); shift ;;
    esac
done
[ ${#scenes[@]} -eq 0 ] && scenes=(bunnymark shapes shapes10 startup)
for program in zandor bunnymark_twin shapes_twin; do
    [ -x "$bin/$program" ] || { echo "bench/run.sh: $bin/$program is missing: build the project first" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
    d=90
    while [ -e "/tmp/.X$d-lock" ] || [ -e "/tmp/.X11-unix/X$d" ]; do d=$((d + 1)); done
    Xvfb ":$d" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$d" ] && break; sleep 0.1; done
    [ -e "/tmp/.X11-unix/X$d" ] || { echo "bench/run.sh: Xvfb :$d did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$d"
fi
export SDL_AUDIODRIVER=dummy
cd "$root"

# The command line of a scene for a runner (script or twin).
command_for() {
    local runner=$1 scene=$2 n=$3
    case $runner/$scene in
        script/bunnymark) echo "$bin/zandor -r bench/lib/frame_clock.rb bench/bunnymark.rb $n" ;;
        script/shapes*) echo "$bin/zandor -r bench/lib/frame_clock.rb bench/shapes.rb $n $scene" ;;
        twin/bunnymark) echo "$bin/bunnymark_twin $n" ;;
        twin/shapes*) echo "$bin/shapes_twin $n $scene" ;;
    esac
}

# The value of key=... in a result line, or "-".
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2" | grep . || echo -; }

format="%-10s %7s %-6s %9s %9s %8s %9s %9s %9s %9s\n"
table() {
    local scene=$1
    printf "$format" scene N runner mean_ms median_ms fps p95_ms min_ms max_ms drawcalls
    declare -A skipped=()
    for n in "${sizes[@]}"; do
        for runner in script twin; do
            local line
            if [ -n "${skipped[$runner]:-}" ]; then
                line="skipped (a smaller N was)"
            else
                # shellcheck disable=SC2046
                line=$($(command_for "$runner" "$scene" "$n") 2>"$work/stderr" | grep "^$scene N=" || true)
                if [ -z "$line" ]; then
                    echo "$scene N=$n $runner: no result line; its errors:" >&2
                    tail -5 "$work/stderr" >&2
                    line="failed"
                fi
            fi
            if [[ $line == *" frames="* ]]; then
                printf "$format" "$scene" "$n" "$runner" "$(field mean_ms "$line")" "$(field median_ms "$line")" \
                    "$(field fps "$line")" "$(field p95_ms "$line")" "$(field min_ms "$line")" \
                    "$(field max_ms "$line")" "$(field drawcalls "$line")"
            else
                [[ $line == *"skipped"* ]] && skipped[$runner]=1
                [[ $line == *"skipped=1"* ]] && line="skipped (frames 4-8 over 1 s)"
                printf "%-10s %7s %-6s %s\n" "$scene" "$n" "$runner" "$line"
            fi
        done
    done
    echo
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

startup() {
    local runs=5
    printf "%-10s %7s %-6s %15s %14s   (median of %d runs)\n" scene N runner first_frame_ms peak_rss_kib $runs
    for runner in script twin; do
        : >"$work/ms"; : >"$work/rss"
        for _ in $(seq $runs); do
            # shellcheck disable=SC2016,SC2046
            /usr/bin/time -v -o "$work/time" bash -c 'echo "launch=$EPOCHREALTIME"; exec "$@"' _ \
                $(command_for "$runner" bunnymark 1000) --first-frame >"$work/out" 2>"$work/stderr" || true
            local launch end
            launch=$(field launch " $(grep '^launch=' "$work/out")")
            end=$(field first_frame_end "$(grep '^bunnymark N=' "$work/out")")
            if [ "$launch" = - ] || [ "$end" = - ]; then
                echo "startup $runner: no first-frame line; its errors:" >&2; tail -5 "$work/stderr" >&2
                continue
            fi
            awk -v a="$launch" -v b="$end" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }' >>"$work/ms"
            sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time" >>"$work/rss"
        done
        printf "%-10s %7s %-6s %15s %14s\n" startup 1000 "$runner" "$(median <"$work/ms")" "$(median <"$work/rss")"
    done
    echo
}

for scene in "${scenes[@]}"; do
    case $scene in
        bunnymark|shapes|shapes10) table "$scene" ;;
        startup) startup ;;
        *) echo "bench/run.sh: unknown scene '$scene' (bunnymark, shapes, shapes10, startup)" >&2; exit 2 ;;
    esac
done
