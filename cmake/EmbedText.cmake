# embed_texts(<target> <file.rb>...): each file becomes a header under
#   <build>/generated/<path>/<stem>_rb.h defining  static const char <stem>_rb[] = "...";
# The generated path mirrors the source path, so equal stems in different folders never collide.
# Each text is checked with `mrbc -c` first: a syntax error fails the build, naming the line.
function(embed_texts target)
  foreach(in IN LISTS ARGN)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${in})
    get_filename_component(dir  ${rel} DIRECTORY)
    get_filename_component(stem ${rel} NAME_WE)
    set(out ${CMAKE_BINARY_DIR}/generated/${dir}/${stem}_rb.h)
    add_custom_command(
      OUTPUT  ${out}
      COMMAND ${CMAKE_COMMAND} -DIN=${in} -DOUT=${out} -DSYMBOL=${stem}_rb -DMRBC=${MRBC}
              -P ${PROJECT_SOURCE_DIR}/cmake/embed_text_script.cmake
      DEPENDS ${in} ${PROJECT_SOURCE_DIR}/cmake/embed_text_script.cmake
      COMMENT "Embedding ${rel}")
    target_sources(${target} PRIVATE ${out})
  endforeach()
  target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated)
endfunction()
