#!/usr/bin/env bash
# The report of an undefined method or constant: the message names what the method was called
# on (as CRuby's does), and "Did you mean?" names the method of that receiver, or the constant,
# that a typo most likely meant, and nothing when no name is near enough.
# Usage: report_suggestions_test.sh <build>/bin
set -u
bin=$1
source "$(dirname "$0")/lib.sh"
use_scratch

# CODE | a fragment of the message | the suggestion, or - for none
while IFS='|' read -r code message meant; do
  [ -z "$code" ] && continue
  "$bin/zandor" -e "$code" > out 2> err; status=$?
  check "-e '$code': status 1" "exit 1" "exit $status"
  check "-e '$code': the message" "$message" "$(cat err)"
  if [ "$meant" = - ]; then
    check "-e '$code': no suggestion" "" "$(grep 'Did you mean' err)"
  else
    check "-e '$code': the suggestion" "Did you mean? $meant" "$(grep 'Did you mean' err)"
  fi
done <<'TABLE'
nil + 1|-e:1: undefined method '+' for nil (NoMethodError)|-
true.foo|undefined method 'foo' for true|-
x = 5; p y|undefined method 'y' for main|-
prnt 1|undefined method 'prnt' for main|print
is_key_presed?(KEY_A)|undefined method 'is_key_presed?' for main|is_key_pressed?
Vector2.new(1, 2).lenght|undefined method 'lenght' for an instance of Vector2|length
Vector2.new(1, 2).xx|undefined method 'xx' for an instance of Vector2|x
Vector2.neww(1, 2)|undefined method 'neww' for class Vector2|new
Kernel.foo|undefined method 'foo' for module Kernel|-
class Foo; end; Foo.new.bar|undefined method 'bar' for an instance of Foo|-
class Foo; def jump; end; end; Foo.new.jmup|undefined method 'jmup' for an instance of Foo|jump
[1, 2].frobnicate|undefined method 'frobnicate' for an instance of Array|-
3.tims { }|undefined method 'tims' for an instance of Integer|times
"abc".upcasee|undefined method 'upcasee' for an instance of String|upcase
p GOLDD|uninitialized constant GOLDD (NameError)|GOLD
p REDD|uninitialized constant REDD|RED
p Red|uninitialized constant Red|RED
Quaternion.new|uninitialized constant Quaternion|-
p Vector3.new(1, 2)|uninitialized constant Vector3|Vector2
TABLE

# A method that raises from inside: the trace starts where the call was written.
printf 'def jump(ball)\n  ball.bounse\nend\njump(Vector2.new(0, 0))\n' > game.rb
"$bin/zandor" game.rb > out 2> err
check "the innermost frame is the call's line" "game.rb:2:in jump: undefined method 'bounse' for an instance of Vector2" "$(cat err)"
check "then its caller" "[1] game.rb:4" "$(cat err)"

# A script's own method_missing still comes first, and rescue sees the receiver.
out=$("$bin/zandor" -e 'class Ghost; def method_missing(name, *args) = "#{name} #{args}"; end
p Ghost.new.wail(1)
begin; Vector2.new(1, 2).lenght; rescue NoMethodError => e; p [e.name, e.receiver]; end' 2>&1)
check "a script's own method_missing" '"wail [1]"' "$out"
check "NameError#receiver" '[:lenght, #<Vector2 x=1.0 y=2.0>]' "$out"
finish
