#!/usr/bin/env bash
# exit as a shell sees it: the status given, ensure blocks run, exit! ends at once, and exit from
# inside a game loop closes the window and the audio device and reports nothing.
# Usage: script_exit_test.sh <build>/bin
set -u
bin=$1
source "$(dirname "$0")/lib.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# status, standard output, standard error of one zandor run
run() {
  "$bin/zandor" "$@" > "$scratch/out" 2> "$scratch/err"
  status=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
}

while IFS='|' read -r code expected; do
  run -e "$code"
  check "zandor -e '$code': status $expected" "[$expected]" "[$status]"
  check "zandor -e '$code': nothing on standard error" "<none>" "${err:-<none>}"
done <<'CASES'
exit|0
exit true|0
exit false|1
exit 3|3
exit 256|0
puts 1; exit(7); puts 2|7
Kernel.exit(5)|5
CASES

run -e 'begin; exit 4; ensure; puts "ensure ran"; end'
check "exit runs ensure blocks"               "ensure ran" "$out"
check "exit from inside begin/ensure: status" "[4]" "[$status]"

run -e 'begin; print "flushed"; exit! 6; ensure; puts "ensure ran"; end'
check "exit! ends at once: status" "[6]" "[$status]"
check "exit! skips ensure blocks, keeps what was printed" "[flushed]" "[$out]"

run -e 'exit "x"'
check "exit with a bad status is an error" "[1]" "[$status]"
check "and is reported"                       "TypeError" "$err"

echo 'puts "first"; exit 2' > "$scratch/first.rb"
echo 'puts "second"' > "$scratch/second.rb"
run -r "$scratch/first.rb" "$scratch/second.rb"
check "exit in a -r file ends the program: status" "[2]" "[$status]"
check "and nothing after it runs" "[first]" "[$out]"

# at_exit: blocks run the last given first, at the normal end, at exit, and after an escaped
# exception's report; one that raises is reported and the others still run.
while IFS='|' read -r code expected_status expected_err; do
  run -e "$code"
  check "zandor -e '$code': status" "[$expected_status]" "[$status]"
  check "zandor -e '$code': standard error" "$expected_err" "$(echo $err)"
done <<'CASES'
at_exit { $stderr.puts "first" }; at_exit { $stderr.puts "second" }; $stderr.puts "main"|0|main second first
at_exit { $stderr.puts "saved" }; exit 3|3|saved
at_exit { $stderr.puts "saved" }; raise "boom"|1|-e:1: boom (RuntimeError) saved
at_exit { $stderr.puts "last" }; at_exit { exit 5 }|5|last
at_exit { $stderr.puts "still ran" }; at_exit { raise "in at_exit" }|1|in at_exit (RuntimeError) still ran
at_exit { $stderr.puts "not run" }; exit! 2|2|
CASES

cat > "$scratch/loop.rb" <<'RUBY'
init_window(200, 150, 'exit from a loop')
init_audio_device
frames = 0
until window_should_close?
  begin_drawing
  end_drawing
  frames += 1
  exit 9 if frames == 3
end
puts 'not reached'
RUBY
run "$scratch/loop.rb"
check "exit from a game loop: status" "[9]" "[$status]"
check "the window was closed"                 "Window closed successfully" "$out"
check "the audio device was closed"           "AUDIO: Device closed successfully" "$out"
check "nothing after exit ran"                "<none>" "$(grep 'not reached' "$scratch/out" || echo '<none>')"
check "nothing on standard error"             "<none>" "${err:-<none>}"

finish
