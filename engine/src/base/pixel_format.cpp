// Sizes of pixel formats: bits per pixel, bytes of one level and of a mipmap chain.

#include "base/pixel_format.h"

// Bits of one pixel. For compressed formats this is the average over a block: DXT1 stores 8 bytes
// per 4x4 block, which is 64/16 = 4 bits. An unknown format gives 0.
static int BitsPerPixel(int format)
{
    switch (format) {
        case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE:    return 8;
        case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA:
        case PIXELFORMAT_UNCOMPRESSED_R5G6B5:
        case PIXELFORMAT_UNCOMPRESSED_R5G5B5A1:
        case PIXELFORMAT_UNCOMPRESSED_R4G4B4A4:     return 16;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8:     return 32;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8:       return 24;
        case PIXELFORMAT_UNCOMPRESSED_R32:          return 32;
        case PIXELFORMAT_UNCOMPRESSED_R32G32B32:    return 96;
        case PIXELFORMAT_UNCOMPRESSED_R32G32B32A32: return 128;
        case PIXELFORMAT_COMPRESSED_DXT1_RGB:
        case PIXELFORMAT_COMPRESSED_DXT1_RGBA:
        case PIXELFORMAT_COMPRESSED_ETC1_RGB:
        case PIXELFORMAT_COMPRESSED_ETC2_RGB:
        case PIXELFORMAT_COMPRESSED_PVRT_RGB:
        case PIXELFORMAT_COMPRESSED_PVRT_RGBA:      return 4;
        case PIXELFORMAT_COMPRESSED_DXT3_RGBA:
        case PIXELFORMAT_COMPRESSED_DXT5_RGBA:
        case PIXELFORMAT_COMPRESSED_ETC2_EAC_RGBA:
        case PIXELFORMAT_COMPRESSED_ASTC_4x4_RGBA:  return 8;
        case PIXELFORMAT_COMPRESSED_ASTC_8x8_RGBA:  return 2;
        default:                                    return 0;
    }
}

size_t GetPixelDataSize(int width, int height, int format)
{
    // A side outside 1..MAX_IMAGE_SIDE answers 0 before any multiplication, so callers can treat 0
    // as a bad size.
    if (width <= 0 || height <= 0 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE) return 0;
    const size_t w = (size_t)width, h = (size_t)height;
    switch (format) {
        case PIXELFORMAT_COMPRESSED_DXT1_RGB:
        case PIXELFORMAT_COMPRESSED_DXT1_RGBA:
        case PIXELFORMAT_COMPRESSED_ETC1_RGB:
        // Whole 4x4 blocks, rounded up: a 5x3 DXT1 image is 2x1 blocks of 8 bytes, so 16 bytes.
        case PIXELFORMAT_COMPRESSED_ETC2_RGB:       return ((w + 3)/4)*((h + 3)/4)*8;
        case PIXELFORMAT_COMPRESSED_DXT3_RGBA:
        case PIXELFORMAT_COMPRESSED_DXT5_RGBA:
        case PIXELFORMAT_COMPRESSED_ETC2_EAC_RGBA:
        case PIXELFORMAT_COMPRESSED_ASTC_4x4_RGBA:  return ((w + 3)/4)*((h + 3)/4)*16;
        // Whole 8x8 blocks of 16 bytes: a 9x9 image is 2x2 blocks, so 64 bytes.
        case PIXELFORMAT_COMPRESSED_ASTC_8x8_RGBA:  return ((w + 7)/8)*((h + 7)/8)*16;
        // Uncompressed and PVRT formats: a 3x2 R8G8B8 image is 6*24/8 = 18 bytes, and an unknown
        // format gives 0.
        default:                                    return w*h*(size_t)BitsPerPixel(format)/8;
    }
}

size_t GetImageDataSize(int width, int height, int format, int mipmaps)
{
    size_t total = 0;
    // A mipmaps count of 0 or less gives 0. Sides halve, rounding down, to no less than 1: three
    // levels of 5x3 R8G8B8A8 are 60 + 8 (2x1) + 4 (1x1) = 72 bytes.
    for (int level = 0; level < mipmaps; level++) {
        total += GetPixelDataSize(width, height, format);
        width = width > 1 ? width/2 : 1;
        height = height > 1 ? height/2 : 1;
    }
    return total;
}
