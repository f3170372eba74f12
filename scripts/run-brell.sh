#!/usr/bin/env bash
# Builds Brell if needed and plays it. Arguments are handed to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/bin/brell "$@"
