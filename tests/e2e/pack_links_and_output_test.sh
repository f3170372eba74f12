#!/usr/bin/env bash
# zandor pack and what the folder and the output name hold: symbolic links (inside the folder,
# leading out of it, to folders, in loops, to nothing), output names that are not regular
# files, an interrupted pack, and a large game packed in little memory.
# Usage: pack_links_and_output_test.sh <build>/bin
set -u
bin=$1
source "$(dirname "$0")/lib.sh"
use_scratch

# entries GAME: the names in the game's archive, one a line, in order.
entries() {
  python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$1"
}
# entry GAME NAME: the bytes of one entry.
entry() {
  python3 -c 'import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))' "$1" "$2"
}
# sound GAME: "sound" when every entry's CRC-32 matches its bytes.
sound() {
  python3 -c 'import sys, zipfile; bad = zipfile.ZipFile(sys.argv[1]).testzip(); print("sound" if bad is None else "bad " + bad)' "$1"
}
leftovers() { ls -A out 2>/dev/null | tr '\n' ' '; }

printf 'Bytes from outside the game\n' > secret.txt
mkdir outside_folder
printf 'Outside folder\n' > outside_folder/note.txt

# new_game: a fresh game/ whose main.rb reads a data file through a link, and out/ empty.
new_game() {
  rm -rf game out
  mkdir -p game/data out
  printf 'puts "started"\n' > game/main.rb
  printf 'Level one\n' > game/data/level.txt
}

# Links that lead out of the folder are refused unless asked for, and never named with "..".
for kind in file folder; do
  new_game
  if [ $kind = file ]; then ln -s "$scratch/secret.txt" game/secret; else ln -s ../outside_folder game/secret; fi
  message=$("$bin/zandor" pack game -o out/game 2>&1); status=$?
  check "a link to a $kind outside: exit 1" "exit 1" "exit $status"
  check "a link to a $kind outside: named, with the way to include it" \
    "zandor pack: game/secret is a link to " "$message"
  check "a link to a $kind outside: the option named" "--follow-links" "$message"
  check "a link to a $kind outside: nothing written" "" "$(leftovers)"

  message=$("$bin/zandor" pack game -o out/game --follow-links 2>&1); status=$?
  check "--follow-links, a $kind: exit 0" "exit 0" "exit $status"
  names=$(entries out/game)
  check "--follow-links, a $kind: no name leaves the archive" "" "$(grep -e '\.\.' -e '^/' <<< "$names")"
  if [ $kind = file ]; then
    check "--follow-links: the file under the link's name" "Bytes from outside the game" "$(entry out/game secret)"
  else
    check "--follow-links: the folder under the link's name" "Outside folder" "$(entry out/game secret/note.txt)"
  fi
done

# Links inside the folder: stored under their own names, each name once; the game starts.
new_game
ln -s data/level.txt game/level_link
ln -s data game/data_link
ln -s ../main.rb game/data/main_again.rb
"$bin/zandor" pack game -o out/game > /dev/null 2>&1; status=$?
check "links inside: exit 0" "exit 0" "exit $status"
names=$(entries out/game)
check "links inside: every name" "data/level.txt
data/main_again.mrb
data_link/level.txt
data_link/main_again.mrb
level_link
main.mrb" "$names"
check "links inside: a file link holds its target's bytes" "Level one" "$(entry out/game level_link)"
check "links inside: the archive is sound" sound "$(sound out/game)"
check "links inside: the packed game starts" started "$(out/game 2>&1)"

# Links that would never end, and a link to nothing.
for link in "loop ." "data/up .." "data/deeper $scratch/game"; do
  new_game
  set -- $link
  ln -s "$2" "game/$1"
  message=$("$bin/zandor" pack game -o out/game --follow-links 2>&1); status=$?
  check "a link to a folder that holds it ($1): exit 1" "exit 1" "exit $status"
  check "a link to a folder that holds it ($1): named" "game/$1 is a link to " "$message"
  check "a link to a folder that holds it ($1): why" "packing it would never end" "$message"
done
new_game
ln -s missing.png game/picture.png
message=$("$bin/zandor" pack game -o out/game 2>&1); status=$?
check "a link to nothing: exit 1" "exit 1" "exit $status"
check "a link to nothing: named" "game/picture.png is a link to missing.png, which cannot be reached" "$message"

# A script compiled to the name of another file.
new_game
printf 'puts 1\n' > game/player.rb
cp game/main.rb game/player.mrb
message=$("$bin/zandor" pack game -o out/game 2>&1); status=$?
check "two files under one name: exit 1" "exit 1" "exit $status"
check "two files under one name: both named" "game/player.mrb and game/player.rb would both be player.mrb" "$message"

# Output names: a regular file (an earlier pack) or a new name is written; nothing else is
# replaced, and nothing is left beside it.
new_game
mkfifo out/fifo
mkdir out/folder
printf 'earlier\n' > out/target
ln -s target out/link
cases=("fifo:a FIFO" "folder:a folder" "link:a symbolic link")
devices=
if mknod out/device c 1 3 2> /dev/null; then devices=yes; cases+=("device:a device"); fi
for case in "${cases[@]}"; do
  name=${case%%:*} kind=${case#*:}
  before=$(stat -c %F "out/$name")
  message=$(timeout 20 "$bin/zandor" pack game -o "out/$name" 2>&1); status=$?
  check "-o $kind: exit 1" "exit 1" "exit $status"
  check "-o $kind: says why" "out/$name is $kind: give the name of a regular file or a new one" "$message"
  check "-o $kind: left as it was" "$before" "$(stat -c %F "out/$name")"
done
check "refused outputs: nothing left beside them" "${devices:+device }fifo folder link target " "$(leftovers)"
"$bin/zandor" pack game -o out/target > /dev/null 2>&1; status=$?
check "-o an earlier file: exit 0" "exit 0" "exit $status"
check "-o an earlier file: replaced by the game" started "$(out/target 2>&1)"

# A failed pack leaves nothing at NAME or beside it.
new_game
printf 'def broken(\n' > game/bad.rb
"$bin/zandor" pack game -o out/game > /dev/null 2>&1; status=$?
check "a failed pack: exit 1" "exit 1" "exit $status"
check "a failed pack: nothing written" "" "$(leftovers)"

# A large game: packed in little memory, streamed file by file, and sound.
new_game
truncate -s 120M game/data/world.bin          # deflated
truncate -s 80M game/data/music.ogg           # stored as it is
/usr/bin/time -f '%M' -o rss.txt "$bin/zandor" pack game -o out/game > pack.out 2> pack.err; status=$?
check "a large game: exit 0" "exit 0" "exit $status"
rss_mb=$(( $(tail -1 rss.txt) / 1024 ))
check "a large game: packed in under 100 MB of memory (used $rss_mb MB)" yes "$([ "$rss_mb" -lt 100 ] && echo yes || echo no)"
check "a large game: the archive is sound" sound "$(sound out/game)"
check "a large game: the packed game starts" started "$(out/game 2>&1)"

# Interrupted: the half-written game beside NAME is removed, NAME is not written. The pack is
# stopped as soon as its temporary appears, so that the signal finds it still packing.
rm -f out/game
"$bin/zandor" pack game -o out/game > /dev/null 2>&1 &
pid=$!
deadline=$((SECONDS + 20))
until [ -n "$(ls -A out)" ] || [ $SECONDS -gt $deadline ]; do sleep 0.01; done
kill -STOP $pid
kill -TERM $pid
kill -CONT $pid
wait $pid; status=$?
pid=
check "interrupted: ended by the signal" "exit 143" "exit $status"
check "interrupted: nothing left" "" "$(leftovers)"
finish
