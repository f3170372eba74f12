// The structural check of compiled programs read from disk.

#include "rite/rite.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string why;
    check_bytecode(data, size, why);
    return 0;
}
