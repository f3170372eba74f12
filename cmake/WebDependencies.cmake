# The libraries of the web build: each built from its Debian source package by
# scripts/build-web.sh into ZANDOR_WEB_PREFIX (static, for emscripten), imported under the same
# names as the desktop's Debian packages (cmake/Dependencies.cmake) so the engine links either.
set(ZANDOR_WEB_PREFIX "" CACHE PATH "The web libraries' prefix (scripts/build-web.sh prints it)")
if(NOT EXISTS "${ZANDOR_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ZANDOR_WEB_PREFIX='${ZANDOR_WEB_PREFIX}': build them with scripts/build-web.sh")
endif()

# Our SDL2 in place of emscripten's built-in SDL 1 (its headers would shadow ours: <SDL.h>)
add_compile_options(-sUSE_SDL=0)
add_link_options(-sUSE_SDL=0)

# web_library(<name> <include dirs relative to the prefix> LIBS <archives in link order>)
function(web_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDES;LIBS")
  set(includes ${ZANDOR_WEB_PREFIX}/include)
  foreach(dir IN LISTS arg_INCLUDES)
    list(APPEND includes ${ZANDOR_WEB_PREFIX}/include/${dir})
  endforeach()
  set(archives)
  foreach(lib IN LISTS arg_LIBS)
    if(NOT EXISTS ${ZANDOR_WEB_PREFIX}/lib/${lib})
      message(FATAL_ERROR "The web library ${lib} is missing from ${ZANDOR_WEB_PREFIX}: run scripts/build-web.sh")
    endif()
    list(APPEND archives ${ZANDOR_WEB_PREFIX}/lib/${lib})
  endforeach()
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  set_target_properties(PkgConfig::${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${includes}" INTERFACE_LINK_LIBRARIES "${archives}")
endfunction()

web_library(SDL2       INCLUDES SDL2 LIBS libSDL2.a)
web_library(ZLIB       LIBS libz.a)
web_library(PNG        LIBS libpng16.a libz.a)
web_library(JPEG       LIBS libjpeg.a)
web_library(FREETYPE   INCLUDES freetype2 LIBS libfreetype.a)
web_library(SNDFILE    LIBS libsndfile.a libmpg123.a libmp3lame.a)
web_library(VORBISFILE LIBS libvorbisfile.a libvorbis.a libogg.a)
web_library(OPENMPT    LIBS libopenmpt.a)
web_library(SAMPLERATE LIBS libsamplerate.a)
set(GIF_LIBRARY ${ZANDOR_WEB_PREFIX}/lib/libgif.a)
# stb is header-only: the machine's Debian headers serve the web build as they are
find_path(STB_INCLUDE_DIR stb_image.h PATHS /usr/include PATH_SUFFIXES stb REQUIRED NO_CMAKE_FIND_ROOT_PATH)
