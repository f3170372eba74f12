#!/usr/bin/env bash
# Ctrl+C and SIGTERM end zandor with the signal's conventional status, and what the script had
# printed to a file or pipe is not lost; a FIFO given as the script, as a -r file or in place of
# a folder's main.rb is refused at once instead of waiting for a writer forever.
# Usage: zandor_signals_and_fifos_test.sh <build>/bin
set -u
zandor=$(cd "$1" && pwd)/zandor
source "$(dirname "$0")/lib.sh"
use_scratch
# Job control: background jobs then get Ctrl+C's signal as a terminal's foreground job does
# (a shell without it starts them with SIGINT ignored).
set -m

# wait_for FILE SECONDS: true once FILE exists.
wait_for() {
  local deadline=$((SECONDS + $2))
  while [ $SECONDS -le $deadline ]; do
    [ -e "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

cat > busy.rb <<'RUBY'
puts "printed before the signal"
File.open("ready", "w") { |f| f.write("yes") }
loop { }
RUBY
while read -r signal expected_status; do
  rm -f ready
  "$zandor" busy.rb > out 2> err &
  pid=$!
  check "$signal: the script got going" yes "$(wait_for ready 30 && echo yes)"
  kill -s "$signal" "$pid"
  wait "$pid"; status=$?
  pid=
  check "$signal: the conventional status" "$expected_status" "$status"
  check "$signal: standard output was written out" "printed before the signal" "$(cat out)"
done <<'CASES'
INT 130
TERM 143
CASES
set +m

mkfifo pipe.rb
mkdir game && mkfifo game/main.rb
echo 'puts "never"' > plain.rb
while IFS='|' read -r what arguments expected; do
  timeout 10 "$zandor" $arguments > out 2> err; status=$?
  check "$what: refused, not waiting (status 1)" 1 "$status"
  check "$what: says why" "$expected" "$(cat err)"
  check "$what: nothing ran" "" "$(cat out)"
done <<'CASES'
a FIFO as the script|pipe.rb|cannot read pipe.rb: not a regular file
a FIFO as a -r file|-r pipe.rb plain.rb|cannot read pipe.rb: not a regular file
a FIFO in place of main.rb|game|cannot read main.rb: not a regular file
a folder as a -r file|-r game plain.rb|cannot read game: Is a directory
CASES
finish
