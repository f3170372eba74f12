// Structural check of a compiled mruby 3.1 program (a RITE0300 image) read from disk, before the
// interpreter loads it. The interpreter trusts its bytecode: a damaged count, length or operand
// makes it read or write outside its buffers. The check walks the whole image and answers false,
// with a short reason in `why`, when any of them leaves the image or the structure it indexes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

bool check_bytecode(const uint8_t *data, size_t size, std::string &why);
