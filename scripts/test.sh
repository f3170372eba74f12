#!/usr/bin/env bash
# Builds everything and runs every test with ctest, then runs the memory-ownership tests again
# in a sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer, leak detection), then
# builds the web runtime and runs the browser tests (tests/web/) in headless chromium.
# Without a display it starts its own X server (Xvfb, 1280x720x24), where the tests open real
# windows rendered by Mesa.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/build.sh

# -noreset: Xvfb otherwise resets whenever its last client leaves, and a test that connects
# during the reset cannot open its window.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp -noreset" bash "$0" "$@"
fi

(cd build && ctest --output-on-failure -j 2 "$@")

# The sanitizer pass: every script test again with the sanitizer build of zandor (those that
# measure real time, labelled "timing", are left out: the sanitizers slow every frame), and the
# unit tests of our ownership code and of the parsers of outside input, and the headless tests
# (input, gestures, frame pacing on the null platform).
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZANDOR_SANITIZE=ON > /dev/null
cmake --build build-sanitize -j "$(nproc)" --target zandor unit_tests headless_tests
# allocator_may_return_null: a huge allocation fails as it does without the sanitizer, so the
# interpreter raises NoMemoryError instead of the sanitizer stopping the program.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-sanitize && ctest --output-on-failure -j 2 \
  -R '^(script/stdlib/(json|require)_test|headless/|Registry|AnyOrder|ImageLoad|ImageColours|BytecodeCheck|ImageExport|DdsLoad|PixelDataSize|FontRaster|BMFont|ImageFont|FontTables|Utf8|Decoder)')
# Tests with a window: the graphics driver's threads and the modules it unloads at exit leave
# small blocks the leak checker cannot attribute (no symbols once unloaded), so these run with
# every memory and undefined-behaviour check but the leak check.
(cd build-sanitize && ASAN_OPTIONS="${ASAN_OPTIONS/detect_leaks=1/detect_leaks=0}" \
  ctest --output-on-failure -j 2 -LE "timing|valgrind" -R '^(script/|ExtremeNumbers)')

# The browser: the web runtime and Brell packed for it (scripts/build-web.sh: the libraries are
# cached after the first build), then the browser tests in Debian's headless chromium, the
# runtime's first, then Brell's. Each part says when it starts and how long it took.
say() { echo "test.sh: $*" >&2; }
start=$SECONDS
say "building the web runtime (scripts/build-web.sh)"
bash scripts/build-web.sh
say "web runtime built in $((SECONDS - start)) s"
for suite in runtime brell; do
  start=$SECONDS
  say "browser tests: tests/web/$suite.test.mjs"
  node --test "tests/web/$suite.test.mjs"
  say "browser tests ($suite) passed in $((SECONDS - start)) s"
done
