#!/usr/bin/env bash
# Runs the benchmark scenes, each on zandor (Ruby) and as its C++ twin, and prints a table.
#   bench/run.sh [scene...] [--n LIST]
#   bench/run.sh --compare [--with-love] [--rounds R] [--n LIST] [scene...]
#   bench/run.sh paced
# Scenes: bunnymark shapes shapes10 startup (default: all). LIST: N values separated by commas or
# spaces (default 0,1000,10000,50000,100000; with --compare 1000,10000). "startup" ignores LIST:
# it runs bunnymark at N=1000.
#
# --compare runs every workload on every runner in rounds, the runners of one workload one after
# the other in an order that rotates each round, so that a load change on the machine falls on
# all of them alike; it prints frames per second (median over rounds) and the ratios between
# runners (the median of each round's ratio). The runners: the Ruby scene on zandor, its C++
# twin, the floor program (a bare SDL window with a GL 3.3 core context that only clears and
# presents: the empty frame and the start-up floor), for start-up also the floor drawing one
# triangle (what any program that draws pays on top of the floor) and, with --with-love, the
# scene's Lua twin on LOVE (bench/love/), run twice per round, with glibc's default allocator
# settings and with the large mmap/trim thresholds our engine sets, the better counting.
# --with-love installs Debian's `love` when it is missing. R defaults to 1.
#
# "paced" runs bunnymark N=0 (the empty frame) with set_target_fps(60) and prints the frame clock's line with the
# median absolute deviation of the frame intervals from 1/60 s.
#
# Builds nothing: it runs build/bin/zandor, the twins build/bin/bunnymark_twin and
# build/bin/shapes_twin and build/bin/floor (BUILD_DIR=... for another build tree), from the
# repository root.
# Without DISPLAY it starts its own X server (Xvfb :D -screen 0 1280x720x24, no window manager).
#
# A run whose frames 4 to 8 average over a second stops early ("skipped"); the larger N of that
# scene and runner are then skipped without running. Scripts cannot read the renderer's draw-call
# count: their rows say n/a, the twin's row beside them has the figure.
#
# Start-up: each runner is started 5 times with bunnymark N=1000 and --first-frame under
# /usr/bin/time -v. The launch time is read ($EPOCHREALTIME) in the very process that then execs
# the runner, which prints the wall clock once its first frame has been shown (end_drawing may
# return before: the runners end one more, empty, frame, whose end_drawing waits for it); the
# difference is the start-up time, and time's "Maximum resident set size" the whole process's
# peak RSS. The table gives the medians of the 5 runs.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=${BUILD_DIR:-$root/build}/bin
scenes=()
sizes=()
compare=
with_love=
rounds=1
while [ $# -gt 0 ]; do
    case $1 in
        --n) read -ra sizes <<<"${2//,/ }"; shift 2 ;;
        --n=*) v=${1#--n=}; read -ra sizes <<<"${v//,/ }"; shift ;;
        --compare) compare=1; shift ;;
        --with-love) compare=1; with_love=1; shift ;;
        --rounds) rounds=$2; shift 2 ;;
        --rounds=*) rounds=${1#--rounds=}; shift ;;
        -h|--help) sed -n '2,37p' "$0"; exit 0 ;;
        *) scenes+=("$1"); shift ;;
    esac
done
if [ ${#sizes[@]} -eq 0 ]; then
    if [ -n "$compare" ]; then sizes=(1000 10000); else sizes=(0 1000 10000 50000 100000); fi
fi
[ ${#scenes[@]} -eq 0 ] && scenes=(bunnymark shapes shapes10 startup)
for program in zandor bunnymark_twin shapes_twin floor; do
    [ -x "$bin/$program" ] || { echo "bench/run.sh: $bin/$program is missing: build the project first" >&2; exit 1; }
done

if [ -n "$with_love" ] && ! command -v love >/dev/null; then
    echo "bench/run.sh: installing Debian's love" >&2
    sudo=; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y love >/dev/null || { $sudo apt-get update >/dev/null && $sudo apt-get install -y love >/dev/null; }
fi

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

# LOVE runs a game folder: each scene's main.lua with the shared files and the sprite.
if [ -n "$with_love" ]; then
    for scene in bunnymark shapes shapes10; do
        mkdir -p "$work/love/$scene"
        cp bench/love/*.lua bench/love/$scene/main.lua bench/bunnymark.png "$work/love/$scene/"
    done
fi

# The command line of a scene for a runner (script, twin, love, love-trim, floor or triangle).
command_for() {
    local runner=$1 scene=$2 n=$3
    case $runner/$scene in
        script/bunnymark) echo "$bin/zandor -r bench/lib/frame_clock.rb bench/bunnymark.rb $n" ;;
        script/shapes*) echo "$bin/zandor -r bench/lib/frame_clock.rb bench/shapes.rb $n $scene" ;;
        twin/bunnymark) echo "$bin/bunnymark_twin $n" ;;
        twin/shapes*) echo "$bin/shapes_twin $n $scene" ;;
        love/*) echo "env ALSOFT_DRIVERS=null love $work/love/$scene $n" ;;
        love-trim/*) echo "env ALSOFT_DRIVERS=null MALLOC_MMAP_THRESHOLD_=33554432 MALLOC_TRIM_THRESHOLD_=67108864 love $work/love/$scene $n" ;;
        floor/*) echo "$bin/floor" ;;
        triangle/*) echo "$bin/floor --triangle" ;;
    esac
}

# The value of key=... in a result line, or "-".
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2" | grep . || echo -; }

# Runs a scene once and prints its result line ("failed" and the errors on stderr without one).
run_once() {
    local runner=$1 scene=$2 n=$3 pattern line
    pattern="^$scene N="
    [ "$runner" = floor ] && pattern="^floor N="
    # shellcheck disable=SC2046
    line=$($(command_for "$runner" "$scene" "$n") 2>"$work/stderr" | grep "$pattern" || true)
    if [ -z "$line" ]; then
        echo "$scene N=$n $runner: no result line; its errors:" >&2
        tail -5 "$work/stderr" >&2
        line="failed"
    fi
    echo "$line"
}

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
                line=$(run_once "$runner" "$scene" "$n")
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

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One start-up run of a runner: "<first frame ms> <peak RSS KiB>", or nothing when it failed.
# shellcheck disable=SC2016,SC2046
startup_once() {
    local runner=$1 launch end
    /usr/bin/time -v -o "$work/time" bash -c 'echo "launch=$EPOCHREALTIME"; exec "$@"' _ \
        $(command_for "$runner" bunnymark 1000) --first-frame >"$work/out" 2>"$work/stderr" || true
    launch=$(field launch " $(grep '^launch=' "$work/out")")
    end=$(field first_frame_end "$(grep -E '^(bunnymark|floor) N=' "$work/out")")
    if [ "$launch" = - ] || [ "$end" = - ]; then
        echo "startup $runner: no first-frame line; its errors:" >&2; tail -5 "$work/stderr" >&2
        return
    fi
    awk -v a="$launch" -v b="$end" 'BEGIN { printf "%.1f ", (b - a) * 1000 }'
    sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time"
}

# The runners of the start-up comparison, the floor first: the others are given against it.
startup_runners() {
    echo floor triangle script twin
    [ -n "$with_love" ] && echo love
    return 0
}

startup() {
    local runs=5
    printf "%-10s %7s %-8s %15s %14s   (median of %d runs)\n" scene N runner first_frame_ms peak_rss_kib $runs
    for runner in $(startup_runners); do
        : >"$work/ms"; : >"$work/rss"
        for _ in $(seq $runs); do
            local result
            result=$(startup_once "$runner")
            [ -n "$result" ] || continue
            echo "${result% *}" >>"$work/ms"
            echo "${result#* }" >>"$work/rss"
        done
        printf "%-10s %7s %-8s %15s %14s\n" startup 1000 "$runner" "$(median <"$work/ms")" "$(median <"$work/rss")"
    done
    echo
}

# paced: the empty bunnymark frame held at 60 frames per second by set_target_fps.
paced() {
    run_once script bunnymark "0 --fps 60"
    echo
}

#----------------------------------------------------------------------------------
# --compare: interleaved rounds and ratios
#----------------------------------------------------------------------------------

declare -A value=()        # value[runner|workload|round] = fps (or "ms rss" for start-up)

# The runners of a workload, rotated by the round so that none is always first.
rotated() {
    local round=$1; shift
    local list=("$@") i
    for i in "${!list[@]}"; do echo "${list[$(((i + round) % ${#list[@]}))]}"; done
}

compare_runners() {
    local list=(script twin)
    [ -n "$with_love" ] && list+=(love love-trim)
    echo "${list[@]}"
}

# The best LOVE figure of a round: the higher fps of its two allocator settings.
love_best() {
    local a=$1 b=$2
    if [ "$a" = - ]; then echo "$b"; elif [ "$b" = - ]; then echo "$a"
    else awk -v a="$a" -v b="$b" 'BEGIN { print (a > b) ? a : b }'; fi
}

fps_of() {
    local line=$1
    [[ $line == *" frames="* ]] && field fps "$line" || echo -
}

compare_round() {
    local round=$1 scene n runner
    # The empty frame of the engine, as the bunnymark scene with no sprites, and the floor's
    for runner in $(rotated "$round" $(compare_runners) floor); do
        if [ "$runner" = floor ]; then value["floor|empty|$round"]=$(fps_of "$(run_once floor bunnymark 0)")
        else value["$runner|empty|$round"]=$(fps_of "$(run_once "$runner" bunnymark 0)"); fi
    done
    for scene in "${scenes[@]}"; do
        [ "$scene" = startup ] && continue
        for n in "${sizes[@]}"; do
            for runner in $(rotated "$round" $(compare_runners)); do
                value["$runner|$scene $n|$round"]=$(fps_of "$(run_once "$runner" "$scene" "$n")")
            done
        done
    done
    if [[ " ${scenes[*]} " == *" startup "* ]]; then
        local runs=3 i
        for i in $(seq $runs); do
            for runner in $(rotated "$((round + i))" $(startup_runners)); do
                value["$runner|startup|$round.$i"]=$(startup_once "$runner")
            done
        done
    fi
}

# Median over rounds of an expression of one round's values: "a" (runner a's figure) or
# "a/b" (a's figure over b's); LOVE's best is "best".
over_rounds() {
    local workload=$1 expression=$2 round a b x y
    for round in $(seq "$rounds"); do
        a=${expression%/*}; b=${expression#*/}
        x=$(round_value "$a" "$workload" "$round")
        if [ "$a" = "$expression" ]; then echo "$x"; continue; fi
        y=$(round_value "$b" "$workload" "$round")
        [ "$x" = - ] || [ "$y" = - ] || awk -v x="$x" -v y="$y" 'BEGIN { printf "%.3f\n", x / y }'
    done | grep -v '^-$' | median
}

round_value() {
    local runner=$1 workload=$2 round=$3
    if [ "$runner" = best ]; then
        love_best "${value["love|$workload|$round"]:--}" "${value["love-trim|$workload|$round"]:--}"
    else
        echo "${value["$runner|$workload|$round"]:--}"
    fi
}

compare_report() {
    local workload label
    echo "frames per second (1000 / mean frame ms over 600 frames), median of $rounds round(s);"
    echo "ratios: the median of each round's ratio of frames per second"
    if [ -n "$with_love" ]; then
        printf "%-18s %10s %10s %10s %10s %10s\n" workload "LOVE best" Ruby "C++ twin" Ruby/LOVE Ruby/twin
    else
        printf "%-18s %10s %10s %10s\n" workload Ruby "C++ twin" Ruby/twin
    fi
    local workloads=(empty)
    for scene in "${scenes[@]}"; do
        [ "$scene" = startup ] && continue
        for n in "${sizes[@]}"; do workloads+=("$scene $n"); done
    done
    for workload in "${workloads[@]}"; do
        label=$workload; [ "$workload" = empty ] && label="empty frame"
        if [ -n "$with_love" ]; then
            printf "%-18s %10s %10s %10s %10s %10s\n" "$label" "$(over_rounds "$workload" best)" \
                "$(over_rounds "$workload" script)" "$(over_rounds "$workload" twin)" \
                "$(over_rounds "$workload" script/best)" "$(over_rounds "$workload" script/twin)"
        else
            printf "%-18s %10s %10s %10s\n" "$label" "$(over_rounds "$workload" script)" \
                "$(over_rounds "$workload" twin)" "$(over_rounds "$workload" script/twin)"
        fi
    done
    printf "%-18s %10s   (Ruby empty frame / floor: %s)\n" "floor empty frame" "$(over_rounds empty floor)" \
        "$(over_rounds empty script/floor)"
    if [[ " ${scenes[*]} " == *" startup "* ]]; then
        echo
        echo "start-up, bunnymark N=1000: process start to the end of the first frame; peak RSS (median of $((rounds * 3)) runs)"
        printf "%-10s %12s %14s %16s %18s\n" runner first_ms peak_rss_kib "ms / floor's" "RSS - floor's KiB"
        local runner key floor_ms floor_rss ms rss
        for runner in $(startup_runners); do
            : >"$work/ms"; : >"$work/rss"
            for key in "${!value[@]}"; do
                [[ $key == "$runner|startup|"* ]] || continue
                [ -n "${value[$key]}" ] || continue
                echo "${value[$key]% *}" >>"$work/ms"; echo "${value[$key]#* }" >>"$work/rss"
            done
            ms=$(median <"$work/ms"); rss=$(median <"$work/rss")
            [ "$runner" = floor ] && { floor_ms=$ms; floor_rss=$rss; }
            printf "%-10s %12s %14s %16s %18s\n" "$runner" "$ms" "$rss" \
                "$(awk -v a="$ms" -v b="$floor_ms" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.3f", a / b }')" \
                "$(awk -v a="$rss" -v b="$floor_rss" 'BEGIN { if (a == "-" || b == "-") print "-"; else print a - b }')"
        done
    fi
}

if [ -n "$compare" ]; then
    for round in $(seq "$rounds"); do
        echo "round $round of $rounds" >&2
        compare_round "$round"
    done
    compare_report
    exit 0
fi

for scene in "${scenes[@]}"; do
    case $scene in
        bunnymark|shapes|shapes10) table "$scene" ;;
        startup) startup ;;
        paced) paced ;;
        *) echo "bench/run.sh: unknown scene '$scene' (bunnymark, shapes, shapes10, startup, paced)" >&2; exit 2 ;;
    esac
done
