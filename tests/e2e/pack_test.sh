#!/usr/bin/env bash
# zandor pack: the packed game runs without its folder exactly as the folder runs (the same
# standard output and the same screenshot), and a truncated or damaged one stops with a clear
# message and status 1. Mistakes in packing are reported.
# Usage: pack_test.sh <build>/bin
set -u
bin=$1
source "$(dirname "$0")/lib.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# The game: the fixture's two scripts, with a picture, a sound and a music stream in assets/.
cp -r "$TESTS_DIR/fixtures/pack" game
mkdir game/assets
cp "$TESTS_DIR/../assets/ball.png" "$TESTS_DIR/../assets/hit.wav" "$TESTS_DIR/fixtures/audio/music.ogg" game/assets/

"$bin/zandor" game/ one two > unpacked.out 2> unpacked.err; status=$?
check "the folder runs" "exit 0" "exit $status"
check "the folder's game reads its second script and its arguments" "Hello from the one two" "$(cat unpacked.out)"
check "the folder's game finds and lists its assets" "assets true true ball.png,hit.wav,music.ogg" "$(cat unpacked.out)"
mv game/screenshot.png unpacked.png

mkdir dist
out=$("$bin/zandor" pack game -o dist/game 2>&1); status=$?
check "pack succeeds" "exit 0" "exit $status"
check "pack says what it wrote" "wrote dist/game" "$out"

# The packed game needs no folder, and runs in its own directory wherever it is started from.
mv game game-away
mkdir elsewhere
(cd elsewhere && ../dist/game one two > ../packed.out 2> ../packed.err); status=$?
check "the packed game runs" "exit 0" "exit $status"
check "the same standard output" same "$(cmp -s unpacked.out packed.out && echo same || diff unpacked.out packed.out)"
check "the same screenshot, beside the packed game" same "$(cmp -s unpacked.png dist/screenshot.png && echo same || echo different)"
check "nothing on standard error" empty "$([ -s packed.err ] && cat packed.err || echo empty)"
check "no warning" no "$(grep -q WARNING packed.out && echo yes || echo no)"
mv game-away game

# A changed byte, a cut end, and the runner alone without its game.
size=$(stat -c %s dist/game)
cp dist/game damaged
printf 'X' | dd of=damaged bs=1 seek=$((size - 200)) conv=notrunc 2> /dev/null
head -c $((size - 100)) dist/game > truncated
head -c $((size / 2)) dist/game > halved
chmod +x damaged truncated halved
for broken in damaged truncated halved; do
  ./$broken > broken.out 2> broken.err; status=$?
  check "$broken: exit 1" "exit 1" "exit $status"
  check "$broken: says the game is damaged" "this packed game is damaged" "$(cat broken.err)"
done

# Mistakes in packing.
mkdir empty
out=$("$bin/zandor" pack empty -o x 2>&1); status=$?
check "a folder without main.rb: exit 1" "exit 1" "exit $status"
check "a folder without main.rb: says so" "has no main.rb" "$out"
printf 'def broken(\n' > game/bad.rb
out=$("$bin/zandor" pack game -o x 2>&1); status=$?
check "a syntax error: exit 1" "exit 1" "exit $status"
check "a syntax error: names the file" "bad.rb:" "$out"
check "a syntax error: nothing written" absent "$([ -e x ] && echo present || echo absent)"
out=$("$bin/zandor" pack game 2>&1); status=$?
check "no -o: usage, exit 2" "exit 2" "exit $status"
check "no -o: the usage" "usage: zandor pack FOLDER -o NAME" "$out"
finish
