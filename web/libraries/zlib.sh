# zlib, for libpng. Its configure script: the CMake build wants a win32/ folder Debian drops.
SOURCE_PACKAGE=zlib
build() {
  CHOST= emconfigure ./configure --static --prefix="$PREFIX"
  emmake make -j "$JOBS" libz.a
  emmake make install
}
