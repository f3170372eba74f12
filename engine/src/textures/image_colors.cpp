// LoadImageColors: any uncompressed image as 8-bit RGBA colours.

#include "engine.h"

#include <cstdlib>
#include <cstring>

Color *LoadImageColors(Image image)
{
    if (image.data == nullptr || image.width <= 0 || image.height <= 0) return nullptr;
    size_t count = (size_t)image.width * (size_t)image.height;
    Color *colours = (Color *)calloc(count, sizeof(Color));
    if (colours == nullptr) return nullptr;

    const unsigned char *pixels = (const unsigned char *)image.data;
    switch (image.format) {
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8:
            memcpy(colours, pixels, count * sizeof(Color));
            break;
        case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE:
            for (size_t i = 0; i < count; i++) colours[i] = { pixels[i], pixels[i], pixels[i], 255 };
            break;
        case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA:
            for (size_t i = 0; i < count; i++) colours[i] = { pixels[2*i], pixels[2*i], pixels[2*i], pixels[2*i + 1] };
            break;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8:
            for (size_t i = 0; i < count; i++) colours[i] = { pixels[3*i], pixels[3*i + 1], pixels[3*i + 2], 255 };
            break;
        default:
            break;
    }
    return colours;
}

void UnloadImageColors(Color *colors)
{
    free(colors);
}
