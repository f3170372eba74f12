#!/usr/bin/env bash
# Runs one script of this folder under valgrind's memory check and passes when valgrind finds no
# error and the script ends as its header says:
#   # expect-status: N
#   # expect-output: TEXT      (a fragment of standard output and standard error together)
# The interpreter from Debian is not instrumented, so the sanitizer build cannot see faults
# inside it; valgrind can. Usage: run.sh ZANDOR SCRIPT
set -u
zandor=$1 script=$2
expected_status=$(sed -n 's/^# expect-status: //p' "$script" | head -1)
expected_output=$(sed -n 's/^# expect-output: //p' "$script" | head -1)
output=$(timeout 500 valgrind -q --error-exitcode=99 "$zandor" "$(basename "$script")" 2>&1)
status=$?
echo "$output" | tail -40
if [ "$status" -eq 99 ]; then echo "FAIL: valgrind found memory errors"; exit 1; fi
if [ "$status" -eq 124 ]; then echo "FAIL: still running after 500 s"; exit 1; fi
if [ "$status" != "${expected_status:-0}" ]; then echo "FAIL: status $status, expected ${expected_status:-0}"; exit 1; fi
if [[ "$output" != *"$expected_output"* ]]; then echo "FAIL: no \"$expected_output\" in the output"; exit 1; fi
echo "passed: no memory error, status $status"
