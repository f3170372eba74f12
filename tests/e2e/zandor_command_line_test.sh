#!/usr/bin/env bash
# zandor's command line as a shell sees it: each option and each mistake with its exit status and
# the stream it answers on, folders, and the report of an escaped exception.
# Usage: zandor_command_line_test.sh <build>/bin
set -u
zandor=$(cd "$1" && pwd)/zandor
source "$(dirname "$0")/lib.sh"

bytecode=$(cd "$(dirname "$0")/../fixtures/bytecode" && pwd)
use_scratch
echo 'puts "script ARGV=#{ARGV.inspect}"' > script.rb
cp script.rb ./-dash.rb
cp "$bytecode/truncated.mrb" damaged.mrb
cp "$bytecode/unknown_opcode.mrb" unknown.mrb

# run ARGS...: runs zandor; sets status, out and err
run() {
  "$zandor" "$@" > "$scratch/out" 2> "$scratch/err"
  status=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
}

# Each row: expected status; the stream holding the answer (out or err; the other must be empty);
# a fragment of the answer; the arguments, separated by blanks
while IFS=';' read -r want stream fragment args; do
  [ -z "$want" ] && continue
  read -r -a argv <<< "$args"
  run "${argv[@]}"
  name="zandor $args"
  check "$name: status" "$want" "$status"
  if [ "$stream" = out ]; then
    check "$name: answer on standard output" "$fragment" "$out"
    check "$name: nothing on standard error" "" "$err"
  else
    check "$name: answer on standard error" "$fragment" "$err"
    check "$name: nothing on standard output" "" "$out"
  fi
done <<'TABLE'
0;out;usage: zandor [OPTIONS] SCRIPT|FOLDER [ARGS...];--help
0;out;usage: zandor [OPTIONS] SCRIPT|FOLDER [ARGS...];-h
0;out;usage: zandor;-r script.rb --help script.rb
0;out;zandor 0.1.3;--version
2;err;zandor: --version takes no other arguments;--version extra
2;err;zandor: --version takes no other arguments;--version script.rb
2;err;zandor: unknown option '--frobnicate';--frobnicate script.rb
2;err;zandor: unknown option '-x';-x script.rb
2;err;Try 'zandor --help' for the options.;-x script.rb
2;err;zandor: -e needs CODE;-e
2;err;zandor: -r needs FILE;-r
2;err;zandor: no script or folder given;-r script.rb
2;err;zandor: no script or folder given;
2;err;zandor: --screenshot-after needs SECONDS;--screenshot-after
2;err;zandor: --screenshot-after needs a number of seconds, not 'soon';--screenshot-after soon script.rb
2;err;zandor: --screenshot-after needs a number of seconds, not '-1';--screenshot-after=-1 script.rb
2;err;zandor: --help takes no value;--help=yes
2;err;zandor: --screenshot-after-frames needs a number of frames (1 or more), not '0';--screenshot-after-frames 0 script.rb
2;err;zandor: --screenshot-after-frames needs a number of frames (1 or more), not 'x';--screenshot-after-frames=x script.rb
2;err;zandor: --record needs FILE;--record
2;err;zandor: --record and --replay cannot be used together;--record a.rec --replay b.rec script.rb
2;err;zandor: --replay-then-live needs --replay FILE;--replay-then-live script.rb
2;err;zandor: --replay-anyway needs --replay FILE;--replay-anyway -e 1
2;err;zandor: --watch cannot be used with --record or --replay;--watch --record a.rec script.rb
1;err;zandor: missing.rec: cannot be read: No such file or directory;--replay missing.rec script.rb
0;out;script ARGV=["--help", "-x"];script.rb --help -x
0;out;script ARGV=[];-- -dash.rb
0;out;["--version"];-e p(ARGV) --version
1;err;zandor: cannot read missing.rb;missing.rb
1;err;zandor: damaged.mrb: damaged bytecode (states 357 bytes but the file has 178);damaged.mrb
1;err;zandor: unknown.mrb: damaged bytecode (undecodable instruction at 8 in the irep at 32);-r unknown.mrb script.rb
2;err;usage: zandor pack FOLDER -o NAME [--follow-links];pack
2;err;usage: zandor pack FOLDER -o NAME [--follow-links];pack game -o x --frobnicate
2;err;usage: zandor pack FOLDER -o NAME [--follow-links];pack game -o x -o y
2;err;usage: zandor pack FOLDER -o NAME [--follow-links];pack game other -o x
2;err;usage: zandor pack --web FOLDER -o DIR;pack --web game
2;err;usage: zandor pack --web FOLDER -o DIR;pack game -o x --web --follow-links
TABLE

# --help names every option
run --help
for option in '-e CODE' '-r FILE' '--screenshot-after SECONDS' '-h, --help' '--version' '--console' \
              '--screenshot-after-frames N' '--record FILE' '--replay FILE' '--replay-then-live' \
              '--replay-anyway' '-o NAME' '--web' '--follow-links'; do
  check "--help lists $option" "  $option " "$out"
done

# A folder runs its main.rb inside it; -r files and WORKING_DIRECTORY stay the caller's
mkdir -p game mrbonly empty
cat > game/main.rb <<'RUBY'
puts "main.rb ARGV=#{ARGV.inspect}"
puts "data beside main: #{File.exist?('data.txt')}"
puts "started in #{WORKING_DIRECTORY}"
puts "helper=#{helper}" if respond_to?(:helper, true)
RUBY
touch game/data.txt
echo 'def helper = 42' > lib.rb
run game a "b c"
check "folder: status 0" 0 "$status"
check "folder: main.rb runs with the folder's ARGV" 'main.rb ARGV=["a", "b c"]' "$out"
check "folder: the working directory is the folder" "data beside main: true" "$out"
check "folder: WORKING_DIRECTORY names the caller's directory" "started in $scratch" "$out"
run -r lib.rb game/
check "folder: a -r file is found from the caller's directory" "helper=42" "$out"
echo 'puts "from main.mrb"' > mrbonly/main.rb
mrbc -o mrbonly/main.mrb mrbonly/main.rb && rm mrbonly/main.rb
run mrbonly
check "folder with main.mrb only: runs it" "from main.mrb" "$out"
run empty
check "folder without main: status 1" 1 "$status"
check "folder without main: says so" "zandor: empty is a folder without main.rb or main.mrb" "$err"
run script.rb
check "a script keeps the caller's working directory" 'script ARGV=[]' "$out"

# Reports: the interpreter's layout, and "Did you mean?" for a near name
while IFS='|' read -r fragment code; do
  [ -z "$code" ] && continue
  run -e "$code"
  check "-e '$code': status 1" 1 "$status"
  check "-e '$code': report" "$fragment" "$err"
done <<'TABLE'
Did you mean? draw_rectangle|draw_rectangel(1, 2, 3, 4, RED)
Did you mean? RAYWHITE|clear_background(RAYWHTE)
Did you mean? KEY_SPACE|is_key_pressed?(KEY_SPAEC)
Did you mean? jump_ball|def jump_ball = 1; jump_bal
-e:1: undefined method 'draw_rectangel'|draw_rectangel(1, 2, 3, 4, RED)
TABLE
run -e 'def a = b; def b = raise(ArgumentError, "bad"); a'
check "nested raise: the trace heading" "trace (most recent call last):" "$err"
check "nested raise: the innermost frame and message" "-e:1:in b: bad (ArgumentError)" "$err"
for code in 'raise "plain"' 'zzqqxxww' 'p NOTHING_LIKE_ANYTHING'; do
  run -e "$code"
  check "-e '$code': no suggestion" "no" "$(grep -q 'Did you mean' "$scratch/err" && echo yes || echo no)"
done

finish
