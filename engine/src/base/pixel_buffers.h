// Pixel buffers made by the engine, remembered with their size, so an Image record whose width,
// height or format a script changed afterwards is never read beyond its buffer. Records carry
// only the buffer's address, so the table is keyed by it. A leaf: images, fonts and the window
// (its icon) all check records through it.
#pragma once

#include "engine.h"

#include <cstddef>

void *AllocImagePixels(size_t size);             // malloc'd and registered
void RegisterImagePixels(void *data, size_t size);
void ForgetImagePixels(void *data);
// Frees every registered buffer: what a finished script left loaded.
void ReleaseAllImagePixels(void);
// False when `image.data` is an engine buffer smaller than `needed` bytes (logged); true for
// a buffer the engine did not make, which it cannot measure.
bool ImagePixelsCover(const Image &image, size_t needed);
