// TrueType and OpenType fonts through FreeType: the 95 printable ASCII glyphs, packed into an
// atlas as load_font does. At 16 pixels rather than load_font's 32: the pixel loops, a quarter
// as long, took most of each run, and every check on a glyph scales with the size.

#include "engine.h"
#include "text/font.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FontAtlas atlas;
    if (RasterizeFont(data, size, 16, 32, 95, 4, atlas)) UnloadImage(atlas.image);
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SetTraceLogLevel(LOG_NONE);
    return 0;
}
