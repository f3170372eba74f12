# mpg123, MP3 decoding for libsndfile. Its CMake build (ports/cmake) uses check_type_size
# without including it.
SOURCE_PACKAGE=mpg123
build() {
  echo 'include(CheckTypeSize)' > "$WORK/include-check-type-size.cmake"
  web_cmake ports/cmake -DCMAKE_PROJECT_INCLUDE="$WORK/include-check-type-size.cmake" \
    -DBUILD_PROGRAMS=OFF -DBUILD_LIBOUT123=OFF -DNO_MOREINFO=ON
}
