# SDL2: the window (a canvas), WebGL2 context, events, gamepads and the Web Audio device.
# No threads on the web; the GLES headers give the WebGL2 context.
SOURCE_PACKAGE=libsdl2
USES="libsamplerate"
build() {
  web_cmake . -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_HIDAPI=OFF \
    -DSDL_OPENGLES=ON
}
