// AngelCode BMFont text descriptions (.fnt).

#include "text/font.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    BMFontDescription description;
    // The explicit length keeps embedded NUL bytes and needs no terminator after the fuzzer's
    // data.
    ParseBMFont(std::string((const char *)data, size), description);
    return 0;
}
