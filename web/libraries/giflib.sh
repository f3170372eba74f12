# giflib, GIF images and the recording. Its build is a plain Makefile for the host: the
# library's own sources are compiled here directly.
SOURCE_PACKAGE=giflib
build() {
  local files=(dgif_lib.c egif_lib.c gifalloc.c gif_err.c gif_font.c gif_hash.c openbsd-reallocarray.c quantize.c)
  local file
  for file in "${files[@]}"; do emcc -O2 -c "$file" -o "${file%.c}.o"; done
  emar rcs libgif.a "${files[@]/%.c/.o}"
  mkdir -p "$PREFIX/lib" "$PREFIX/include"
  cp libgif.a "$PREFIX/lib/"
  cp gif_lib.h "$PREFIX/include/"
}
