#!/usr/bin/env bash
# Builds everything and runs every test with ctest. Without a display it starts its own X
# server (Xvfb, 1280x720x24), where the tests open real windows rendered by Mesa.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" \
    ctest --output-on-failure -j 2 "$@"
fi
exec ctest --output-on-failure -j 2 "$@"
