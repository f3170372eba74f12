# Imported targets for the Debian packages the build uses (scripts/install-deps.sh installs them).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2       REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY      REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(PNG        REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(JPEG       REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(FREETYPE   REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(SNDFILE    REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(OPENMPT    REQUIRED IMPORTED_TARGET libopenmpt)
pkg_check_modules(SAMPLERATE REQUIRED IMPORTED_TARGET samplerate)
pkg_check_modules(PHYSFS     REQUIRED IMPORTED_TARGET physfs)
pkg_check_modules(ZLIB       REQUIRED IMPORTED_TARGET zlib)

find_library(GIF_LIBRARY gif REQUIRED)
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)

# Debian's mruby 3.1: a static interpreter with its gems, its headers and the bytecode compiler.
find_library(MRUBY_LIBRARY NAMES libmruby.a mruby PATHS /usr/lib REQUIRED)
find_path(MRUBY_INCLUDE_DIR mruby.h REQUIRED)
find_program(MRBC mrbc REQUIRED)
add_library(mruby::mruby STATIC IMPORTED)
set_target_properties(mruby::mruby PROPERTIES
  IMPORTED_LOCATION ${MRUBY_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${MRUBY_INCLUDE_DIR}
  INTERFACE_LINK_LIBRARIES m)
