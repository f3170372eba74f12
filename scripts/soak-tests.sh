#!/usr/bin/env bash
# Runs the test suite N times on a loaded machine and prints, per test, how often it failed:
# a test that fails once in twenty runs shows here before it fails a submission.
#   scripts/soak-tests.sh [--no-load] [--one-core] [--whole] N [-- CTEST_ARGS...]
# --no-load   runs without the CPU load (by default stress-ng keeps every core busy)
# --one-core  runs the tests on the first core only (taskset -c 0)
# --whole     runs the whole test command (scripts/test.sh: ctest, then the sanitizer pass)
#             each time instead of ctest alone; a run that fails in ctest ends there, as the
#             test command does
# Arguments after -- go to ctest, e.g. -- -R 'e2e/' to soak the end-to-end tests alone.
# Every run continues after failures; the output of each run that failed is kept in
# build/soak/run-K.log. Not part of the test command. Without a display it starts its own
# X server, as scripts/test.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: scripts/soak-tests.sh [--no-load] [--one-core] [--whole] N [-- CTEST_ARGS...]" >&2; exit 2; }

load=yes
pin=()
whole=no
runs=
while [ $# -gt 0 ]; do
  case $1 in
    --no-load) load=no ;;
    --one-core) pin=(taskset -c 0) ;;
    --whole) whole=yes ;;
    --) shift; break ;;
    -*) usage ;;
    *) [ -z "$runs" ] || usage; runs=$1 ;;
  esac
  shift
done
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || usage

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp -noreset" bash "$0" \
    $([ $load = no ] && echo --no-load) ${pin:+--one-core} \
    $([ $whole = yes ] && echo --whole) "$runs" -- "$@"
fi

[ -d build ] || { echo "soak-tests: no build/ here; run scripts/build.sh first" >&2; exit 1; }

stress_pid=
if [ $load = yes ]; then
  if ! command -v stress-ng > /dev/null; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    echo "Installing: stress-ng"
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends stress-ng
  fi
  stress-ng --cpu "$(nproc)" --quiet &
  stress_pid=$!
fi
trap '[ -n "$stress_pid" ] && kill "$stress_pid" 2>/dev/null; wait' EXIT

logs=build/soak
mkdir -p "$logs"
rm -f "$logs"/run-*.log
failures="$logs/failures"
: > "$failures"
failed_runs=0
for run in $(seq 1 "$runs"); do
  rm -f build/Testing/Temporary/LastTestsFailed.log build-sanitize/Testing/Temporary/LastTestsFailed.log
  started=$SECONDS
  if [ $whole = yes ]; then
    suite=(bash scripts/test.sh)
  else
    suite=(ctest --test-dir build --output-on-failure -j 2)
  fi
  if "${pin[@]}" "${suite[@]}" "$@" > "$logs/run.log" 2>&1; then
    echo "run $run of $runs: passed ($((SECONDS - started)) s)"
  else
    failed_runs=$((failed_runs + 1))
    mv "$logs/run.log" "$logs/run-$run.log"
    # Lines "NUMBER:NAME" for each test that failed or timed out in this run
    names=$(cut -d: -f2- build/Testing/Temporary/LastTestsFailed.log 2>/dev/null || true)
    sanitized=$(cut -d: -f2- build-sanitize/Testing/Temporary/LastTestsFailed.log 2>/dev/null || true)
    [ -z "$sanitized" ] || names="$names"$'\n'"$(sed 's/$/ (sanitizer pass)/' <<< "$sanitized")"
    names=$(sed '/^$/d' <<< "$names")
    [ -n "$names" ] || names="(no test named: the build or ctest itself, see $logs/run-$run.log)"
    printf '%s\n' "$names" >> "$failures"
    echo "run $run of $runs: failed ($((SECONDS - started)) s):" $names
  fi
done

echo
echo "$failed_runs of $runs runs failed"
if [ -s "$failures" ]; then
  echo "failures per test (out of $runs runs):"
  sort "$failures" | uniq -c | sort -rn | awk -v n="$runs" '{ c = $1; $1 = ""; printf "  %3d/%d %s\n", c, n, substr($0, 2) }'
fi
rm -f "$logs/run.log"
[ "$failed_runs" -eq 0 ]
