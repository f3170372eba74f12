# Run with cmake -P: writes OUT, a header holding the bytes of IN as one C string named SYMBOL.
# Every byte becomes a \xHH escape, so any byte (UTF-8 in comments too) is safe.
file(READ "${IN}" hex HEX)
string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
file(WRITE "${OUT}" "// Generated from ${IN}. Edit that file, not this one.\n"
                    "static const char ${SYMBOL}[] = \"${escaped}\";\n")
