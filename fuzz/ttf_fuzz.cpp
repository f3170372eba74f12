// TrueType and OpenType fonts through FreeType: the 95 printable ASCII glyphs at 32 pixels,
// packed into an atlas as load_font does.

#include "engine.h"
#include "text/font.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FontAtlas atlas;
    if (RasterizeFont(data, size, 32, 32, 95, 4, atlas)) UnloadImage(atlas.image);
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SetTraceLogLevel(LOG_NONE);
    return 0;
}
