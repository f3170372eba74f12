# libjpeg-turbo, JPEG images (the libjpeg API only; no SIMD on WebAssembly).
SOURCE_PACKAGE=libjpeg-turbo
build() {
  web_cmake . -DWITH_SIMD=OFF -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF
}
