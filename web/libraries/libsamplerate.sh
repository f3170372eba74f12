# libsamplerate, converting loaded sounds to the device's rate.
SOURCE_PACKAGE=libsamplerate
build() {
  web_cmake . -DBUILD_TESTING=OFF -DLIBSAMPLERATE_EXAMPLES=OFF -DLIBSAMPLERATE_INSTALL=ON
}
