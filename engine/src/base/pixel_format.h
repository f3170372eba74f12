// Sizes of pixel formats and the largest image any decoder accepts. A leaf: the renderer
// (texture upload) and the image modules both use it, and it uses nothing of theirs.
#pragma once

#include "engine.h"

#include <cstddef>

// Largest width or height any decoder accepts, and the largest pixel count: a hostile header
// cannot make the engine allocate more than this.
constexpr int MAX_IMAGE_SIDE = 16384;
constexpr size_t MAX_IMAGE_PIXELS = (size_t)1 << 25;

// Bytes of one level of `format` at width x height; 0 for an unknown format or a bad size.
// Block-compressed formats count whole 4x4 blocks, as GL expects them.
size_t GetPixelDataSize(int width, int height, int format);

// Bytes of the whole mipmap chain (each level half the previous, at least 1x1).
size_t GetImageDataSize(int width, int height, int format, int mipmaps);
