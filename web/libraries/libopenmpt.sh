# libopenmpt, XM and MOD music. Only the library: every optional codec and player is left out.
SOURCE_PACKAGE=libopenmpt
build() {
  refresh_config_scripts
  web_configure --without-mpg123 --without-ogg --without-vorbis --without-vorbisfile \
    --without-sndfile --without-flac --without-portaudio --without-portaudiocpp \
    --without-pulseaudio --without-sdl2 --without-zlib --disable-openmpt123 --disable-examples \
    --disable-tests --disable-doxygen-doc
}
