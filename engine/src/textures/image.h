// Engine-internal image helpers shared by the image, texture and font modules.
#pragma once

#include "base/pixel_buffers.h"
#include "base/pixel_format.h"
#include "engine.h"

#include <cstddef>
#include <string>

// True for a size every decoder accepts (MAX_IMAGE_SIDE, MAX_IMAGE_PIXELS in base/pixel_format.h).
inline bool ImageSizeAcceptable(long width, long height)
{
    return width > 0 && height > 0 && width <= MAX_IMAGE_SIDE && height <= MAX_IMAGE_SIDE &&
           (size_t)width*(size_t)height <= MAX_IMAGE_PIXELS;
}

// The window's framebuffer as it is now (nothing is flushed), width x height, as an opaque
// 8-bit RGBA image with registered pixels; a zeroed image when it cannot be read.
Image LoadScreenImage(int width, int height);

// Decodes a file already in memory; `extension` is lower-case with its dot. Logs the decoder's
// own warnings; sets `supported` to false for an extension no decoder takes.
Image DecodeImage(const std::string &extension, const unsigned char *bytes, size_t size, bool &supported);

// Decoders (image_codec.cpp, hdr.cpp, dds.cpp). Each answers an Image with registered pixels or a zeroed one.
Image DecodePNG(const unsigned char *bytes, size_t size);
Image DecodeJPEG(const unsigned char *bytes, size_t size);
Image DecodeGIF(const unsigned char *bytes, size_t size);
Image DecodeBMP(const unsigned char *bytes, size_t size);
Image DecodeHDR(const unsigned char *bytes, size_t size);
Image DecodeDDS(const unsigned char *bytes, size_t size);

// Fills `out` (width*height colours) from 4x4-block compressed pixels. False for formats
// other than DXT1/3/5.
bool DecodeCompressedColors(const Image &image, Color *out);
