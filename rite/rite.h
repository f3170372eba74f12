// The bytecode verifier: the structural check of a compiled mruby 3.1 program (a RITE0300 image)
// read from disk or an archive, before the interpreter loads it. The interpreter trusts its
// bytecode: a damaged count, length or operand makes it read or write outside its buffers. The
// check walks the whole image and answers false, with a short reason in `why`, when any of them
// leaves the image or the structure it indexes.
//
//   image.cpp         the image's layout: header, sections, irep records, local names, debug lines
//   instructions.cpp  each irep's code: instructions and their operand kinds, jumps, catch
//                     handlers, and what the registers the interpreter uses unchecked hold
//
// Written against mruby 3.1's VM (src/vm.c) and format (RITE0300): both files stop the build when
// the interpreter is another version, as every instruction must then be read again.
// Only the script loader (script/loader.h) calls it, and the fuzz target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

bool check_bytecode(const uint8_t *data, size_t size, std::string &why);

// The instruction check of one irep, which check_bytecode runs on each (tests run it on code
// written by hand).

enum PoolKind : uint8_t { POOL_STRING, POOL_NUMBER };

// What one irep's instructions may refer to.
struct IrepTables {
  uint32_t nregs;
  uint32_t rlen;
  std::vector<uint8_t> pool;          // PoolKind of each entry
  std::vector<bool> symbol_present;   // false for a null symbol
};

// Checks an irep's `ilen` bytes of code and its `clen` catch handlers (CATCH_HANDLER_SIZE bytes
// each) against its tables; false with the reason in `why`.
bool check_irep_code(const uint8_t *iseq, uint32_t ilen, const uint8_t *handlers, uint32_t clen, const IrepTables &tables,
                     std::string &why);

static constexpr size_t CATCH_HANDLER_SIZE = 13;   // type, begin, end, target
