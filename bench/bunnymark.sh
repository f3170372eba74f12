#!/usr/bin/env bash
# Runs the bunnymark benchmark under Xvfb: the script workload on zandor and its C++ twin, for
# N = 0, 1000, 10000, 50000 and 100000 (or the N given as arguments). Run from anywhere after
# building into build/ (or BUILD_DIR). The script cannot read the engine's draw-call count; its
# line takes the twin's, which makes the same calls and therefore the same batches.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=${BUILD_DIR:-$root/build}/bin
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(0 1000 10000 50000 100000)

run() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x720x24" "$@"; fi
}

cd "$root"
for n in "${sizes[@]}"; do
    twin=$(run "$bin/bunnymark_twin" "$n" bench/bunnymark.png | grep "^bunnymark " || true)
    script=$(run "$bin/zandor" bench/bunnymark.rb "$n" bench/bunnymark.png | grep "^bunnymark " || true)
    calls=$(sed -n 's/.*drawcalls=\([0-9]*\).*/\1/p' <<<"$twin")
    echo "zandor: ${script/drawcalls=\?/drawcalls=${calls:-?}}"
    echo "twin:   $twin"
done
