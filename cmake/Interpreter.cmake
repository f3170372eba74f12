# The interpreter: mruby 3.1 built from Debian's source package with interpreter/build_config.rb
# by scripts/build-mruby.sh (cached by version and configuration; a cold build prints its
# progress). mruby::mruby is the static library with the headers and definitions it was built
# with; MRBC is the same build's bytecode compiler. The fuzz build links the fuzz target's
# library (instrumented like the code under test), the web build the WebAssembly one.
set(interpreter_targets)
set(interpreter_target host)
if(ZANDOR_FUZZ)
  set(interpreter_targets fuzz)
  set(interpreter_target fuzz)
elseif(EMSCRIPTEN)
  set(interpreter_targets wasm)
  set(interpreter_target wasm)
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/interpreter/build_config.rb ${PROJECT_SOURCE_DIR}/scripts/build-mruby.sh)
message(STATUS "Building the interpreter (scripts/build-mruby.sh ${interpreter_targets})")
execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/build-mruby.sh ${interpreter_targets}
  OUTPUT_VARIABLE interpreter_out RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The interpreter's build failed (scripts/build-mruby.sh, above)")
endif()
string(REGEX REPLACE ".*\n" "" MRUBY_BUILD_DIR "${interpreter_out}")

set(MRBC ${MRUBY_BUILD_DIR}/host/bin/mrbc)
execute_process(COMMAND ${MRUBY_BUILD_DIR}/host/bin/mruby-config --cflags
  OUTPUT_VARIABLE interpreter_cflags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(interpreter_cflags UNIX_COMMAND "${interpreter_cflags}")
set(MRUBY_DEFINITIONS)
set(MRUBY_INCLUDE_DIR)
foreach(flag IN LISTS interpreter_cflags)
  if(flag MATCHES "^-D(.+)")
    list(APPEND MRUBY_DEFINITIONS ${CMAKE_MATCH_1})
  elseif(flag MATCHES "^-I(.+)")
    list(APPEND MRUBY_INCLUDE_DIR ${CMAKE_MATCH_1})
  endif()
endforeach()
# The web build reads the headers generated for its own target (the same configuration)
if(EMSCRIPTEN)
  list(TRANSFORM MRUBY_INCLUDE_DIR REPLACE "/host/include$" "/wasm/include")
endif()
message(STATUS "Interpreter: ${MRUBY_BUILD_DIR}/${interpreter_target} (${MRUBY_DEFINITIONS})")

add_library(mruby::mruby STATIC IMPORTED)
set_target_properties(mruby::mruby PROPERTIES
  IMPORTED_LOCATION ${MRUBY_BUILD_DIR}/${interpreter_target}/lib/libmruby.a
  INTERFACE_INCLUDE_DIRECTORIES "${MRUBY_INCLUDE_DIR}"
  INTERFACE_COMPILE_DEFINITIONS "${MRUBY_DEFINITIONS}"
  INTERFACE_LINK_LIBRARIES m)
