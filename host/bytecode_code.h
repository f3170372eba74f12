// The instruction half of the bytecode check (bytecode_code.cpp), used by bytecode_check.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum PoolKind : uint8_t { POOL_STRING, POOL_NUMBER };

// What one irep's instructions may refer to.
struct IrepTables {
  uint32_t nregs;
  uint32_t rlen;
  std::vector<uint8_t> pool;          // PoolKind of each entry
  std::vector<bool> symbol_present;   // false for a null symbol
};

// Sets `why` to the formatted reason and answers false.
bool refuse(std::string &why, const char *format, ...) __attribute__((format(printf, 2, 3)));

// Checks an irep's `ilen` bytes of code and its `clen` catch handlers (13 bytes each) against
// its tables; false with the reason in `why`.
bool check_irep_code(const uint8_t *iseq, uint32_t ilen, const uint8_t *handlers, uint32_t clen, const IrepTables &tables,
                     std::string &why);
