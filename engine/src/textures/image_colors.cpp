// LoadImageColors: the base level of an image of any pixel format as 8-bit RGBA colours,
// row after row from the top left.
//
// Channel widths below 8 bits scale to the full 0..255 range (31 and 63 become 255), float
// channels are clamped to 0..1 before scaling, every float pixel is read in turn, and the
// DXT1/3/5 formats are decoded; other compressed formats give transparent black.

#include "engine.h"
#include "textures/image.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

static unsigned char FloatChannel(float value)
{
    if (!(value > 0.0f)) return 0;          // also NaN
    if (value >= 1.0f) return 255;
    return (unsigned char)(value*255.0f);
}

// Rounded scaling to 0..255. For 5 bits, 31 gives 255 and 16 gives (4080+15)/31 = 132.
static unsigned char Scale5(unsigned value) { return (unsigned char)((value*255 + 15)/31); }
static unsigned char Scale6(unsigned value) { return (unsigned char)((value*255 + 31)/63); }

Color *LoadImageColors(Image image)
{
    // Missing data or a non-positive size gives null without a warning.
    if (image.data == nullptr || image.width <= 0 || image.height <= 0) return nullptr;
    const size_t needed = GetPixelDataSize(image.width, image.height, image.format);
    // A data size of 0 means GetPixelDataSize does not know the format. The warning is logged only
    // for numbers outside the format range.
    if (needed == 0) {
        if (image.format < 1 || image.format > PIXELFORMAT_COMPRESSED_ASTC_8x8_RGBA)
            TraceLog(LOG_WARNING, "IMAGE: Pixel format not supported (%i)", image.format);
        return nullptr;
    }
    // Refuses a record whose pixels ImagePixelsCover does not accept for the `needed` bytes.
    if (!ImagePixelsCover(image, needed)) return nullptr;

    const size_t count = (size_t)image.width*(size_t)image.height;
    // calloc zeroes the colours, so a compressed format that cannot be decoded stays transparent
    // black.
    Color *colours = (Color *)calloc(count, sizeof(Color));
    if (colours == nullptr) return nullptr;

    const unsigned char *bytes = (const unsigned char *)image.data;
    const float *floats = (const float *)image.data;
    // memcpy avoids an unaligned 16-bit load; the word is read in native byte order.
    auto word = [bytes](size_t i) { uint16_t w; memcpy(&w, bytes + 2*i, 2); return (unsigned)w; };

    if (image.format >= PIXELFORMAT_UNCOMPRESSED_R32 && image.format <= PIXELFORMAT_UNCOMPRESSED_R32G32B32A32)
        TraceLog(LOG_WARNING, "IMAGE: Pixel format converted from 32bit to 8bit per channel");

    switch (image.format) {
        case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE:
            for (size_t i = 0; i < count; i++) colours[i] = { bytes[i], bytes[i], bytes[i], 255 };
            break;
        case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA:
            for (size_t i = 0; i < count; i++) colours[i] = { bytes[2*i], bytes[2*i], bytes[2*i], bytes[2*i + 1] };
            break;
        case PIXELFORMAT_UNCOMPRESSED_R5G6B5:
            for (size_t i = 0; i < count; i++) {
                const unsigned w = word(i);
                // Red sits in the top 5 bits, green in the middle 6 and blue in the low 5.
                colours[i] = { Scale5(w >> 11), Scale6((w >> 5) & 63), Scale5(w & 31), 255 };
            }
            break;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8:
            for (size_t i = 0; i < count; i++) colours[i] = { bytes[3*i], bytes[3*i + 1], bytes[3*i + 2], 255 };
            break;
        case PIXELFORMAT_UNCOMPRESSED_R5G5B5A1:
            for (size_t i = 0; i < count; i++) {
                const unsigned w = word(i);
                // Alpha is bit 0, giving either 0 or 255.
                colours[i] = { Scale5(w >> 11), Scale5((w >> 6) & 31), Scale5((w >> 1) & 31),
                               (unsigned char)((w & 1)*255) };
            }
            break;
        case PIXELFORMAT_UNCOMPRESSED_R4G4B4A4:
            for (size_t i = 0; i < count; i++) {
                const unsigned w = word(i);
                // Multiplying by 17 maps 4-bit 15 to 255.
                colours[i] = { (unsigned char)((w >> 12)*17), (unsigned char)(((w >> 8) & 15)*17),
                               (unsigned char)(((w >> 4) & 15)*17), (unsigned char)((w & 15)*17) };
            }
            break;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8:
            memcpy(colours, bytes, count*sizeof(Color));
            break;
        case PIXELFORMAT_UNCOMPRESSED_R32:
            // A single float channel fills red only; green and blue stay 0.
            for (size_t i = 0; i < count; i++) colours[i] = { FloatChannel(floats[i]), 0, 0, 255 };
            break;
        case PIXELFORMAT_UNCOMPRESSED_R32G32B32:
            for (size_t i = 0; i < count; i++)
                colours[i] = { FloatChannel(floats[3*i]), FloatChannel(floats[3*i + 1]), FloatChannel(floats[3*i + 2]), 255 };
            break;
        case PIXELFORMAT_UNCOMPRESSED_R32G32B32A32:
            for (size_t i = 0; i < count; i++)
                colours[i] = { FloatChannel(floats[4*i]), FloatChannel(floats[4*i + 1]),
                               FloatChannel(floats[4*i + 2]), FloatChannel(floats[4*i + 3]) };
            break;
        default:
            // Falls back to the block decoder. On failure the warning is logged and the zeroed
            // colours are still returned.
            if (!DecodeCompressedColors(image, colours))
                TraceLog(LOG_WARNING, "IMAGE: Pixel data retrieval not supported for compressed image formats");
            break;
    }
    return colours;
}

// Releases a buffer from LoadImageColors, which came from calloc.
void UnloadImageColors(Color *colors)
{
    free(colors);
}
