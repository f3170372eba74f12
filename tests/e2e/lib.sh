# Shared by the end-to-end tests: check NAME EXPECTED ACTUAL passes when ACTUAL equals
# EXPECTED or contains it as a line fragment (an empty EXPECTED asks for an empty ACTUAL);
# finish prints "N passed, M failed".
passed=0
failed=0

check() {
  local name=$1 expected=$2 actual=$3
  if [ "$actual" = "$expected" ] || { [ -n "$expected" ] && [[ "$actual" == *"$expected"* ]]; }; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $name"
    echo "  expected: $expected"
    echo "  actual:   $actual"
  fi
}

finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
  exit $?
}
