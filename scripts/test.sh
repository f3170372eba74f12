#!/usr/bin/env bash
# Builds everything and runs every test with ctest, then runs the memory-ownership tests again
# in a sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer, leak detection).
# Without a display it starts its own X server (Xvfb, 1280x720x24), where the tests open real
# windows rendered by Mesa.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/build.sh

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" bash "$0" "$@"
fi

(cd build && ctest --output-on-failure -j 2 "$@")

# The sanitizer pass: our ownership and input-state code, and the parsers of outside input
# (bytecode, JSON, require), no window.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZANDOR_SANITIZE=ON > /dev/null
cmake --build build-sanitize -j "$(nproc)" --target zandor unit_tests
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-sanitize && ctest --output-on-failure -j 2 -R '^(script/models/|script/stdlib/(json|require)_test|Registry|AnyOrder|InputState|ImageLoad|ImageColours|BytecodeCheck|ExtremeNumbers|ImageExport|DdsLoad|PixelDataSize|FontRaster|BMFont|ImageFont|FontTables|Utf8)')
