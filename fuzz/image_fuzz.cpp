// One image decoder on arbitrary bytes (the decoder is chosen at build time by DECODER): a decode
// must fail cleanly or give an image whose colours can all be read.

#include "engine.h"
#include "textures/image.h"

#include <cstddef>
#include <cstdint>

#ifdef DECLARED_SIZE
// A decoder that fills in what a damaged file lacks turns a few bytes into a picture of millions
// of pixels, each converted again by LoadImageColors: such inputs take most of the time and add
// no path a smaller picture does not take. They are skipped; pictures past the decoders' own
// limits still go in, to be refused.
bool DECLARED_SIZE(const uint8_t *data, size_t size, long &width, long &height);
static bool Costly(const uint8_t *data, size_t size)
{
    long width = 0, height = 0;
    return DECLARED_SIZE(data, size, width, height) && ImageSizeAcceptable(width, height) &&
           width*height > (1L << 20);
}
#else
static bool Costly(const uint8_t *, size_t) { return false; }
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (Costly(data, size)) return 0;
    Image image = DECODER(data, size);
    if (image.data != nullptr) {
        Color *colours = LoadImageColors(image);
        UnloadImageColors(colours);
        UnloadImage(image);
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SetTraceLogLevel(LOG_NONE);
    return 0;
}
