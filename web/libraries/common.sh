# Build helpers shared by the library recipes (web/libraries/<name>.sh); part of every library's
# cache key. scripts/build-web.sh sources this file, then one recipe at a time in a subshell,
# with these set:
#   PREFIX   where every library installs (include/, lib/, lib/pkgconfig/), shared by all
#   WORK     an empty scratch folder for this library's source and build tree
#   JOBS     parallel compile jobs
# A recipe sets SOURCE_PACKAGE (the Debian source package) and USES (the libraries of this list
# its build finds in $PREFIX and builds on, each before it in ORDER; their keys are part of its
# own), and defines build(), which runs in the unpacked source folder and installs into $PREFIX.

# A CMake project for emscripten, static, installed into $PREFIX. emcmake's size checks run
# their probe programs under node: without the emulator they read garbage sizes.
web_cmake() {
  local source=$1; shift
  emcmake cmake -S "$source" -B "$WORK/build" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_CROSSCOMPILING_EMULATOR="node;--no-experimental-fetch" \
    -DCMAKE_C_FLAGS="-O2" -DCMAKE_CXX_FLAGS="-O2" "$@"
  cmake --build "$WORK/build" -j "$JOBS"
  cmake --install "$WORK/build"
}

# An autotools project for emscripten, static, installed into $PREFIX.
web_configure() {
  emconfigure ./configure --prefix="$PREFIX" --disable-shared --enable-static --host=wasm32-unknown-emscripten "$@"
  emmake make -j "$JOBS"
  emmake make install
}

# Replaces a source's outdated config.sub/config.guess (they do not know wasm32) with the
# machine's newer ones from autotools-dev.
refresh_config_scripts() {
  local file
  for file in $(find . -name config.sub -o -name config.guess); do
    cp "/usr/share/misc/$(basename "$file")" "$file"
  done
}
