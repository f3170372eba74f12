# The web runtime (included by host/CMakeLists.txt in the emscripten build): zandor.wasm and its
# loader zandor.js, with our page (web/page/) beside them in <build>/web/. `zandor pack --web`
# copies this folder and adds the game.

# The built-in framework, as in zandor
set(WEB_FRAMEWORK_FILES ${GAME_FILES})
list(FILTER WEB_FRAMEWORK_FILES INCLUDE REGEX "/framework/[^/]+\\.rb$")
set(WEB_FRAMEWORK_IMAGE ${CMAKE_BINARY_DIR}/generated/framework_image.c)
add_custom_command(
  OUTPUT  ${WEB_FRAMEWORK_IMAGE}
  COMMAND ${MRBC} -Bzandor_framework -o ${WEB_FRAMEWORK_IMAGE} ${WEB_FRAMEWORK_FILES}
  DEPENDS ${WEB_FRAMEWORK_FILES} ${GAME_DIR}/sources.txt
  COMMENT "Compiling the built-in framework")

set(WEB_DIR ${CMAKE_BINARY_DIR}/web)
add_executable(zandor_web web_main.cpp start/framework_feature.cpp)
link_script_image(zandor_web ${WEB_FRAMEWORK_IMAGE} zandor_framework)
target_link_libraries(zandor_web PRIVATE zandor_startup)
set_target_properties(zandor_web PROPERTIES OUTPUT_NAME zandor SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${WEB_DIR})
# ASYNCIFY lets a frame, a sleep or a wait yield to the page from anywhere in the interpreter (it
# calls C functions through pointers: no indirect calls may be ignored). The page starts the
# program once it has written the game's files (a run dependency) and the player has clicked.
target_link_options(zandor_web PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=1
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']")

file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/page/*)
add_custom_command(TARGET zandor_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${WEB_PAGE_FILES} ${WEB_DIR}
  COMMENT "Copying the page")
