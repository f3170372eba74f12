# The web runtime (included by host/CMakeLists.txt in the emscripten build): zandor.wasm and its
# loader zandor.js, with our page (web/page/) beside them in <build>/web/. `zandor pack --web`
# copies this folder and adds the game.

set(WEB_DIR ${CMAKE_BINARY_DIR}/web)
add_executable(zandor_web web_main.cpp start/framework_feature.cpp watch/error_view.cpp watch/error_screen_layout.cpp)
link_script_image(zandor_web ${FRAMEWORK_IMAGE} zandor_framework)
target_link_libraries(zandor_web PRIVATE zandor_startup)
set_target_properties(zandor_web PROPERTIES OUTPUT_NAME zandor SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${WEB_DIR})
# ASYNCIFY lets a frame, a sleep or a wait yield to the page from anywhere in the interpreter (it
# calls C functions through pointers: no indirect calls may be ignored). The page starts the
# program once it has written the game's files (a run dependency) and the player has clicked;
# the game's folder is an IndexedDB file system (IDBFS) so that what the game writes is kept.
# SDL's Web Audio code calls two of emscripten's JavaScript library functions the linker would
# otherwise leave out; their names begin with '$', which the generated build files would
# escape on the way to the linker, so the list goes through a file.
set(WEB_LIBRARY_FUNCTIONS ${CMAKE_CURRENT_BINARY_DIR}/web_library_functions.json)
file(WRITE ${WEB_LIBRARY_FUNCTIONS} [=[["$autoResumeAudioContext", "$dynCall"]]=])
set_property(TARGET zandor_web APPEND PROPERTY LINK_DEPENDS ${WEB_LIBRARY_FUNCTIONS})
target_link_options(zandor_web PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_LIBRARY_FUNCTIONS})

file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/page/*)
add_custom_command(TARGET zandor_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${WEB_PAGE_FILES} ${WEB_DIR}
  COMMENT "Copying the page")
