#!/usr/bin/env bash
# A script that runs out of memory, as a shell sees it: status 1 and the NoMemoryError named on
# standard error, whether the script lets it escape or rescues it and goes on.
# Usage: out_of_memory_test.sh <build>/bin
set -u
bin=$1
source "$(dirname "$0")/lib.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$bin/zandor" -e 'huge = "x" * (1 << 40)' > "$scratch/out" 2> "$scratch/err"
status=$?
check "an escaping NoMemoryError ends with status 1" "[1]" "[$status]"
check "and is reported on standard error" "NoMemoryError" "$(cat "$scratch/err")"

"$bin/zandor" -e 'begin; "x" * (1 << 40); rescue NoMemoryError; puts "rescued"; end' > "$scratch/out" 2> "$scratch/err"
status=$?
check "a rescued NoMemoryError: the script goes on" "rescued" "$(cat "$scratch/out")"
check "and ends with status 0" "[0]" "[$status]"

finish
