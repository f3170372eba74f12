# libvorbis and libvorbisfile, Ogg Vorbis sounds and music.
SOURCE_PACKAGE=libvorbis
USES="libogg"
build() {
  web_cmake . -DOGG_ROOT="$PREFIX" -DBUILD_TESTING=OFF
}
