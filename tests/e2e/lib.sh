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

# png_pixel FILE X Y: "r,g,b" of one pixel of an image file.
png_pixel() {
  convert "$1" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)]" info:
}

# window_shot WINDOW FILE: a PNG of an X window as the X server shows it. ImageMagick's import
# has been seen to hang on a loaded machine, holding the X server grabbed while it waits for an
# event that never comes (and with it the program drawing the window): a stuck one is ended
# and tried again.
window_shot() {
  for _ in 1 2 3; do
    timeout 10 import -window "$1" "$2" 2>/dev/null && return 0
  done
  return 1
}

# window_pixel WINDOW X Y: "r,g,b" of one pixel of an X window as the X server shows it.
window_pixel() {
  local file
  file=$(mktemp --suffix=.png)
  window_shot "$1" "$file" && png_pixel "$file" "$2" "$3"
  rm -f "$file"
}

# wait_window_pixel WINDOW X Y "r,g,b" SECONDS: true once the pixel has the colour.
wait_window_pixel() {
  local deadline=$((SECONDS + $5))
  while [ $SECONDS -le $deadline ]; do
    [ "$(window_pixel "$1" "$2" "$3")" = "$4" ] && return 0
    sleep 0.1
  done
  return 1
}

# use_scratch: makes $scratch, a new temporary directory, and moves into it. On exit the
# background process $pid (when set) is ended and the directory removed.
use_scratch() {
  scratch=$(mktemp -d)
  pid=
  trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; fi; rm -rf "$scratch"' EXIT
  cd "$scratch" || exit 1
}
