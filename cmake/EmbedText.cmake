# embed_texts(<target> <file.rb>...): each file becomes a header under
#   <build>/generated/<path>/<stem>_rb.h defining  static const char <stem>_rb[] = "...";
# The generated path mirrors the source path, so equal stems in different folders never collide.
# Each text is checked with `mrbc -c` first: a syntax error fails the build, naming the line.
function(embed_texts target)
  foreach(in IN LISTS ARGN)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${in})
    embed_text(${target} ${in} ${rel})
  endforeach()
endfunction()

# embed_text(<target> <file.rb> <path>): embeds one file as if it were the source file <path>
# (relative to the project), so a text made at build time keeps its source's header and symbol.
function(embed_text target in rel)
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
  target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated)
endfunction()

# embed_constant_text(<target> <head.rb> <table>...): embeds <head.rb> followed by the constants
# of the named tables (engine/include/constants/<table>.def), written by tools/constant_texts
# into <build>/generated/constant_texts/<path>. The generated texts are listed in the global
# property CONSTANT_TEXTS.
function(embed_constant_text target head)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${head})
  set(out ${CMAKE_BINARY_DIR}/generated/constant_texts/${rel})
  set(tables)
  foreach(table IN LISTS ARGN)
    list(APPEND tables ${PROJECT_SOURCE_DIR}/engine/include/constants/${table}.def)
  endforeach()
  get_filename_component(out_dir ${out} DIRECTORY)
  add_custom_command(
    OUTPUT  ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND constant_texts ${out} ${head} ${ARGN}
    DEPENDS constant_texts ${head} ${tables}
    COMMENT "Writing the constants of ${rel}")
  embed_text(${target} ${out} ${rel})
  set_property(GLOBAL APPEND PROPERTY CONSTANT_TEXTS ${out})
endfunction()
