// The glyph scan of image fonts (glyphs separated by magenta key pixels). The first two bytes
// give the picture's width and height (1 to 64), the rest its pixels, four bytes each.

#include "text/font.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2) return 0;
    const int width = 1 + data[0] % 64, height = 1 + data[1] % 64;
    std::vector<Color> pixels((size_t)width*height, Color{ 255, 0, 255, 255 });
    memcpy(pixels.data(), data + 2, std::min(size - 2, pixels.size()*sizeof(Color)));
    ScanImageFont(pixels.data(), width, height, Color{ 255, 0, 255, 255 }, 224);
    return 0;
}
