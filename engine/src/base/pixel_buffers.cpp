// The table of engine-made pixel buffers and their sizes. Only the script's thread makes,
// frees and reads images, so the table needs no lock.

#include "base/handles.h"
#include "base/pixel_buffers.h"

#include <cstdlib>

static HandleTable<size_t, const void *> pixelBuffers;

void RegisterImagePixels(void *data, size_t size)
{
    if (data == nullptr) return;
    pixelBuffers.Adopt(data, size);
}

void ForgetImagePixels(void *data)
{
    pixelBuffers.Remove(data);
}

void ReleaseAllImagePixels(void)
{
    pixelBuffers.ForEach([](const void *data, size_t) { free(const_cast<void *>(data)); });
    pixelBuffers.Clear();
}

void *AllocImagePixels(size_t size)
{
    void *data = malloc(size > 0 ? size : 1);
    RegisterImagePixels(data, size);
    return data;
}

bool ImagePixelsCover(const Image &image, size_t needed)
{
    if (image.data == nullptr) return false;
    const size_t *size = pixelBuffers.Find(image.data);
    if (size == nullptr || *size >= needed) return true;
    TraceLog(LOG_WARNING, "IMAGE: Image size or format does not match its pixel data (%zu bytes, %zu needed)",
             *size, needed);
    return false;
}
