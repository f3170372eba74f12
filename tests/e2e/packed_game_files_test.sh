#!/usr/bin/env bash
# A packed game finds its own files as the folder did: require_relative, require and __dir__,
# File.open/File.read of its JSON settings, File.exist?/file?/size, Dir.glob/entries/exist?,
# all from the archive first, wherever the game is started from; what it writes goes to the
# disk. A require that finds nothing fails at pack time, naming the file and line, and a packed
# game whose slot says it holds nothing is a damaged game, never the plain runner.
# Usage: packed_game_files_test.sh <build>/bin
set -u
bin=$1
source "$(dirname "$0")/lib.sh"
use_scratch

cp -r "$TESTS_DIR/fixtures/packed_files" game
"$bin/zandor" game/ > unpacked.out 2> unpacked.err; status=$?
check "the folder runs" "exit 0" "exit $status"
check "the folder finds its settings" "settings: Packed files 320x180" "$(cat unpacked.out)"
rm -f game/saved.txt

mkdir dist elsewhere
out=$("$bin/zandor" pack game -o dist/game 2>&1); status=$?
check "pack succeeds" "exit 0" "exit $status"
mv game game-away
(cd elsewhere && ../dist/game > ../packed.out 2> ../packed.err); status=$?
check "the packed game runs from another directory" "exit 0" "exit $status"
check "the same output as the folder" same "$(cmp -s unpacked.out packed.out && echo same || diff unpacked.out packed.out)"
check "nothing on standard error" "" "$(cat packed.err)"
check "what it wrote is on the disk, beside the game" "kept on disk" "$(cat dist/saved.txt 2>&1)"
mv game-away game

# A require that finds nothing: refused at pack time with the file and line
printf '# a game\nrequire_relative "enemy"\nrequire "lib/missing"\nrequire "zandor/framework"\n' > game/main.rb
out=$("$bin/zandor" pack game -o broken 2>&1); status=$?
check "an unresolved require: exit 1" "exit 1" "exit $status"
check "names the file, line and name" 'main.rb:2: require_relative "enemy" finds no file in the folder' "$out"
check "and every one of them" 'main.rb:3: require "lib/missing" finds no file in the folder' "$out"
check "the built-in framework is not one" "" "$(echo "$out" | grep framework)"
check "nothing written" absent "$([ -e broken ] && echo present || echo absent)"

# A slot that says size 0: the game is damaged; the runner does not take over
echo 'puts "the runner ran"' > other.rb
marker_at=$(grep -obUaF "zandor packed game slot:" dist/game | head -1 | cut -d: -f1)
cp dist/game zero-size
printf '\0\0\0\0\0\0\0\0' | dd of=zero-size bs=1 seek=$((marker_at + 24 + 8)) conv=notrunc 2> /dev/null
./zero-size other.rb > zero.out 2> zero.err; status=$?
check "size 0: exit 1" "exit 1" "exit $status"
check "size 0: says the game is damaged" "this packed game is damaged" "$(cat zero.err)"
check "size 0: other.rb did not run" "" "$(cat zero.out)"
finish
