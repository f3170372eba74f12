// One image decoder on arbitrary bytes (the decoder is chosen at build time by DECODER): a decode
// must fail cleanly or give an image whose colours can all be read.

#include "engine.h"
#include "textures/image.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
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
