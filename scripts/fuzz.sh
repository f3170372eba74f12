#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang (coverage, AddressSanitizer, UBSan) into
# build-fuzz/ and runs them, seeded from the test fixtures that fuzz/seeds/TARGET.txt lists.
#   scripts/fuzz.sh                    every target in turn, 60 seconds each
#   scripts/fuzz.sh TARGET [SECONDS]   one target: png jpeg gif bmp hdr dds audio tracker ttf
#                                      bmfont image_font bytecode json
# FUZZ_ARGS adds libFuzzer options (FUZZ_ARGS=-runs=1000000). The corpus grows in
# build-fuzz/corpus/TARGET; crashes, hangs and memory blow-ups land in build-fuzz/findings/TARGET/.
# Not part of the test command: every finding becomes a fixture of a regression test.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/install-deps.sh
missing=()
for p in clang libclang-rt-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANDOR_FUZZ=ON \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ > /dev/null
nice -n 10 cmake --build build-fuzz -j 2

seconds=60
if [ $# -ge 1 ]; then
  targets=("$1")
  seconds=${2:-60}
else
  targets=()
  for list in fuzz/seeds/*.txt; do targets+=("$(basename "$list" .txt)"); done
fi

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in "${targets[@]}"; do
  binary=build-fuzz/bin/fuzz_$target
  [ -x "$binary" ] || { echo "fuzz.sh: no target $target" >&2; exit 2; }
  corpus=build-fuzz/corpus/$target seeds=build-fuzz/seeds/$target findings=build-fuzz/findings/$target
  mkdir -p "$corpus" "$seeds" "$findings"
  while read -r pattern; do
    [ -n "$pattern" ] || continue
    for file in $root/$pattern; do [ -f "$file" ] && cp "$file" "$seeds/"; done
  done < "fuzz/seeds/$target.txt"
  # Whole programs for the bytecode check, compiled here as the tests compile theirs.
  if [ "$target" = bytecode ]; then
    mrbc=$(bash scripts/build-mruby.sh fuzz | tail -1)/host/bin/mrbc
    for source in tests/fixtures/bytecode/*.rb game/framework/*.rb; do
      "$mrbc" -o "$seeds/$(basename "$source" .rb).mrb" "$source"
    done
  fi
  echo "== $target: $seconds s"
  # shellcheck disable=SC2086
  nice -n 15 "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/" ${FUZZ_ARGS:-} "$corpus" "$seeds"
done
