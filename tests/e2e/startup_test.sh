#!/usr/bin/env bash
# Start-up as a shell sees it: ARGV, WORKING_DIRECTORY, the change to the executable's
# directory, exit statuses and reports, and rejected script images.
# Usage: startup_test.sh <build>/bin   (the probe hosts live in <build>/tests/probe)
set -u
bin=$1
probe_dir=$(cd "$bin/../tests/probe" && pwd)
source "$(dirname "$0")/lib.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/start"
cd "$scratch/start"

out=$("$probe_dir/startup_probe" 2>&1); status=$?
check "no arguments: empty ARGV"            'ARGV=[]' "$out"
check "no arguments: exit 0"                0 "$status"
check "WORKING_DIRECTORY is where it started (absolute path)" "WORKING_DIRECTORY=$scratch/start" "$out"
check "files beside the executable are found" 'beside_executable=true' "$out"
check "version"                             'ZANDOR_VERSION=0.1.3' "$out"

out=$("$probe_dir/startup_probe" one "" "two words" 2>&1)
check "three arguments, an empty one and one with a blank" 'ARGV=["one", "", "two words"]' "$out"

rel=$(realpath --relative-to="$scratch/start" "$probe_dir/startup_probe")
out=$("$rel" 2>&1)
check "WORKING_DIRECTORY when started by a relative path" "WORKING_DIRECTORY=$scratch/start" "$out"
check "files beside the executable are found by a relative start" 'beside_executable=true' "$out"

out=$(PATH="$probe_dir:$PATH" startup_probe 2>&1)
check "started by bare name: the directory does not change" 'beside_executable=false' "$out"

check "the interpreter libraries are there"   'libraries=[true,true,true]' "$out"

"$probe_dir/startup_probe" exit > "$scratch/out" 2> "$scratch/err"; status=$?
check "exit from the script image: its status" "[3]" "[$status]"
check "exit runs ensure blocks"             'ensure ran' "$(cat "$scratch/out")"
err=$(cat "$scratch/err")
check "exit reports nothing"                '<none>' "${err:-<none>}"

"$probe_dir/startup_probe" fail > "$scratch/out" 2> "$scratch/err"; status=$?
check "an uncaught raise exits 1"           1 "$status"
check "the report goes to standard error"   'probe asked to fail' "$(cat "$scratch/err")"
check "the report names the exception class" 'RuntimeError' "$(cat "$scratch/err")"

for bad in bad_identifier_probe bad_version_probe; do
  "$probe_dir/$bad" > "$scratch/out" 2> "$scratch/err"; status=$?
  check "$bad: exit 1"                      1 "$status"
  check "$bad: the loader's error"          'irep load error' "$(cat "$scratch/err")"
done

# zandor: same start-up, working directory left alone, bytecode and unreadable files.
out=$("$bin/zandor" -e 'puts ARGV.inspect, WORKING_DIRECTORY' a "b c" 2>&1)
check "zandor -e passes ARGV"               '["a", "b c"]' "$out"
check "zandor leaves the working directory" "$scratch/start" "$out"
echo 'puts "from bytecode #{ARGV.size}"' > "$scratch/prog.rb"
mrbc -o "$scratch/prog.mrb" "$scratch/prog.rb"
out=$("$bin/zandor" "$scratch/prog.mrb" x 2>&1)
check "zandor runs .mrb bytecode"           'from bytecode 1' "$out"
echo 'puts "lib loaded"; def helper = 42' > "$scratch/lib.rb"
echo 'puts "helper=#{helper}"' > "$scratch/main.rb"
out=$("$bin/zandor" -r "$scratch/lib.rb" "$scratch/main.rb" 2>&1)
check "zandor -r runs the library first"    'helper=42' "$out"
"$bin/zandor" "$scratch/missing.rb" > "$scratch/out" 2> "$scratch/err"; status=$?
check "an unreadable script exits 1"        1 "$status"
check "and names the file"                  "missing.rb" "$(cat "$scratch/err")"
"$bin/zandor" -e 'raise ArgumentError, "bad"' > "$scratch/out" 2> "$scratch/err"; status=$?
check "zandor: an escaped exception exits 1" 1 "$status"
check "zandor: reported on standard error"  'bad (ArgumentError)' "$(cat "$scratch/err")"
printf 'RITX0300garbage' > "$scratch/bad.mrb"
"$bin/zandor" "$scratch/bad.mrb" > "$scratch/out" 2> "$scratch/err"; status=$?
check "zandor: a bad bytecode file exits 1" 1 "$status"
out=$("$bin/zandor" --version)
check "zandor --version"                    '0.1.3' "$out"

finish
