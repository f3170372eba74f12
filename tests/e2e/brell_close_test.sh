# Closing the window on the menu ends the run at once with status 0.
set -u
BIN=${1:?usage: bash brell_close_test.sh <build>/bin}
. "$(dirname "$0")/../fixtures/game/brell_e2e.sh"

start_brell
# Closed once the menu has run ten frames (the demo ball prints a line each)
for _ in $(seq 1 100); do [ "$(demo_lines)" -ge 10 ] && break; sleep 0.1; done
close_window
wait_exit 10
[ "$STATUS" -eq 0 ] || fail "closing the window ended with status $STATUS"
[ ! -s "$WORK/stderr" ] || fail "brell wrote to standard error: $(head -5 "$WORK/stderr")"
[ "$(demo_lines)" -ge 10 ] || fail "no demo ball lines on standard output"
echo "close: ok"
