# LAME, MP3 encoding for libsndfile (it links both directions of MP3).
SOURCE_PACKAGE=lame
build() {
  refresh_config_scripts
  web_configure --disable-frontend --disable-gtktest --disable-decoder
}
