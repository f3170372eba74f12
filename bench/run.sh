#!/usr/bin/env bash
# Runs the shapes benchmarks under Xvfb: the script workload on zandor and its C++ twin,
# for N = 1000, 10000 and 50000 (or the N given as arguments).
#   bench/run.sh [N...]          (after building into build/)
# The script cannot read the engine's draw-call count; its line takes the twin's, which runs the
# same calls and therefore the same batches.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=${BUILD_DIR:-$root/build}/bin
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1000 10000 50000)

run() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x720x24" "$@"; fi
}

for scene in shapes shapes10; do
    for n in "${sizes[@]}"; do
        twin=$(run "$bin/shapes_twin" "$scene" "$n" | grep "^$scene ")
        script=$(run "$bin/zandor" "$root/bench/shapes.rb" "$scene" "$n" | grep "^$scene ")
        calls=$(sed -n 's/.*drawcalls=\([0-9]*\).*/\1/p' <<<"$twin")
        echo "zandor: ${script/drawcalls=\?/drawcalls=${calls:-?}}"
        echo "twin:   $twin"
    done
done
