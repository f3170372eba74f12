# Run with cmake -P: writes OUT, a header holding the bytes of IN as one C string named SYMBOL.
# Every byte becomes a \xHH escape, so any byte (UTF-8 in comments too) is safe.
# With MRBC set, IN must pass `mrbc -c` (syntax only); otherwise nothing is written and the
# build step fails with mrbc's message.
if(MRBC)
  execute_process(COMMAND ${MRBC} -c ${IN} RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Ruby syntax error in ${IN}:\n${said}")
  endif()
endif()
file(READ "${IN}" hex HEX)
string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
file(WRITE "${OUT}" "// Generated from ${IN}. Edit that file, not this one.\n"
                    "static const char ${SYMBOL}[] = \"${escaped}\";\n")
