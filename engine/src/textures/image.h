// Engine-internal image helpers shared by the image, texture and font modules.
#pragma once

#include "engine.h"

#include <cstddef>
#include <string>

// Largest width or height any decoder accepts, and the largest pixel count: a hostile header
// cannot make the engine allocate more than this.
constexpr int MAX_IMAGE_SIDE = 16384;
constexpr size_t MAX_IMAGE_PIXELS = (size_t)1 << 25;

inline bool ImageSizeAcceptable(long width, long height)
{
    return width > 0 && height > 0 && width <= MAX_IMAGE_SIDE && height <= MAX_IMAGE_SIDE &&
           (size_t)width*(size_t)height <= MAX_IMAGE_PIXELS;
}

// Bytes of one level of `format` at width x height; 0 for an unknown format or a bad size.
// Block-compressed formats count whole 4x4 blocks, as GL expects them.
size_t GetPixelDataSize(int width, int height, int format);

// Bytes of the whole mipmap chain (each level half the previous, at least 1x1).
size_t GetImageDataSize(int width, int height, int format, int mipmaps);

// Pixel buffers made by the engine are remembered with their size, so a record whose width,
// height or format a script changed afterwards is never read beyond its buffer.
void *AllocImagePixels(size_t size);             // malloc'd and registered
void RegisterImagePixels(void *data, size_t size);
void ForgetImagePixels(void *data);
// Frees every registered buffer: what a finished script left loaded.
void ReleaseAllImagePixels(void);
// False when `image.data` is an engine buffer smaller than `needed` bytes (logged).
bool ImagePixelsCover(const Image &image, size_t needed);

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
