# libogg, the container of Ogg Vorbis.
SOURCE_PACKAGE=libogg
build() {
  web_cmake . -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
}
