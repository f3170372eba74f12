// Images in CPU memory: loading by file extension, sizes of pixel formats, export, and the
// registry of engine-made pixel buffers.

#include "engine.h"
#include "core/files.h"
#include "textures/image.h"
#include "render/render.h"

#include <stb_image_write.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

//----------------------------------------------------------------------------------
// Pixel format sizes
//----------------------------------------------------------------------------------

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
    if (width <= 0 || height <= 0 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE) return 0;
    const size_t w = (size_t)width, h = (size_t)height;
    switch (format) {
        case PIXELFORMAT_COMPRESSED_DXT1_RGB:
        case PIXELFORMAT_COMPRESSED_DXT1_RGBA:
        case PIXELFORMAT_COMPRESSED_ETC1_RGB:
        case PIXELFORMAT_COMPRESSED_ETC2_RGB:       return ((w + 3)/4)*((h + 3)/4)*8;
        case PIXELFORMAT_COMPRESSED_DXT3_RGBA:
        case PIXELFORMAT_COMPRESSED_DXT5_RGBA:
        case PIXELFORMAT_COMPRESSED_ETC2_EAC_RGBA:
        case PIXELFORMAT_COMPRESSED_ASTC_4x4_RGBA:  return ((w + 3)/4)*((h + 3)/4)*16;
        case PIXELFORMAT_COMPRESSED_ASTC_8x8_RGBA:  return ((w + 7)/8)*((h + 7)/8)*16;
        default:                                    return w*h*(size_t)BitsPerPixel(format)/8;
    }
}

size_t GetImageDataSize(int width, int height, int format, int mipmaps)
{
    size_t total = 0;
    for (int level = 0; level < mipmaps; level++) {
        total += GetPixelDataSize(width, height, format);
        width = width > 1 ? width/2 : 1;
        height = height > 1 ? height/2 : 1;
    }
    return total;
}

//----------------------------------------------------------------------------------
// Registry of engine-made pixel buffers
//----------------------------------------------------------------------------------

static std::mutex pixelsLock;
static std::unordered_map<const void *, size_t> pixelBuffers;

void RegisterImagePixels(void *data, size_t size)
{
    if (data == nullptr) return;
    std::lock_guard<std::mutex> guard(pixelsLock);
    pixelBuffers[data] = size;
}

void ForgetImagePixels(void *data)
{
    std::lock_guard<std::mutex> guard(pixelsLock);
    pixelBuffers.erase(data);
}

void ReleaseAllImagePixels(void)
{
    std::lock_guard<std::mutex> guard(pixelsLock);
    for (auto &entry : pixelBuffers) free(const_cast<void *>(entry.first));
    pixelBuffers.clear();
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
    std::lock_guard<std::mutex> guard(pixelsLock);
    auto found = pixelBuffers.find(image.data);
    if (found == pixelBuffers.end() || found->second >= needed) return true;
    TraceLog(LOG_WARNING, "IMAGE: Image size or format does not match its pixel data (%zu bytes, %zu needed)",
             found->second, needed);
    return false;
}

//----------------------------------------------------------------------------------
// Loading, unloading, export
//----------------------------------------------------------------------------------

Image DecodeImage(const std::string &extension, const unsigned char *bytes, size_t size, bool &supported)
{
    supported = true;
    if (extension == ".png") return DecodePNG(bytes, size);
    if (extension == ".jpg" || extension == ".jpeg") return DecodeJPEG(bytes, size);
    if (extension == ".gif") return DecodeGIF(bytes, size);
    if (extension == ".bmp") return DecodeBMP(bytes, size);
    if (extension == ".hdr") return DecodeHDR(bytes, size);
    if (extension == ".dds") return DecodeDDS(bytes, size);
    supported = false;
    return Image{};
}

Image LoadImage(const char *fileName)
{
    std::vector<unsigned char> bytes;
    if (!LoadFileData(fileName, bytes)) return Image{};

    bool supported = true;
    Image image = DecodeImage(GetFileExtensionLower(fileName), bytes.data(), bytes.size(), supported);
    if (!supported) TraceLog(LOG_WARNING, "IMAGE: File format not supported");

    if (image.data != nullptr) {
        TraceLog(LOG_INFO, "IMAGE: [%s] Data loaded successfully (%ix%i)", fileName, image.width, image.height);
    } else {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load data", fileName);
        image = Image{};
    }
    return image;
}

Image LoadScreenImage(int width, int height)
{
    Image image = {};
    if (!RenderIsReady() || width <= 0 || height <= 0) return image;
    std::vector<Color> pixels = RenderReadScreenPixels(width, height);
    const size_t count = (size_t)width*(size_t)height;
    if (pixels.size() != count) return image;

    Color *data = (Color *)AllocImagePixels(count*sizeof(Color));
    if (data == nullptr) return image;
    for (size_t i = 0; i < count; i++) {
        data[i] = pixels[i];
        data[i].a = 255;                     // the window is opaque whatever alpha was blended
    }
    image = { data, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 };
    return image;
}

void UnloadImage(Image image)
{
    if (image.data == nullptr) return;
    ForgetImagePixels(image.data);
    free(image.data);
}

// The base level as tightly packed 8-bit pixels with 1 to 4 channels; converted to RGBA when the
// image's own format is not one of the four 8-bit ones. `owned` is set when the caller must free.
static const unsigned char *ExportPixels(const Image &image, int &channels, bool &owned)
{
    owned = false;
    switch (image.format) {
        case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE:  channels = 1; break;
        case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA: channels = 2; break;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8:     channels = 3; break;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8:   channels = 4; break;
        default: {
            channels = 4;
            owned = true;
            return (const unsigned char *)LoadImageColors(image);
        }
    }
    if (!ImagePixelsCover(image, GetPixelDataSize(image.width, image.height, image.format))) return nullptr;
    return (const unsigned char *)image.data;
}

bool ExportImage(Image image, const char *fileName)
{
    bool written = false;
    if (fileName != nullptr && image.data != nullptr && GetPixelDataSize(image.width, image.height, image.format) > 0) {
        const std::string extension = GetFileExtensionLower(fileName);
        if (extension == ".raw") {
            const size_t size = GetPixelDataSize(image.width, image.height, image.format);
            if (ImagePixelsCover(image, size)) written = SaveFileData(fileName, image.data, size);
        } else if (extension == ".png" || extension == ".bmp" || extension == ".jpg") {
            int channels = 0;
            bool owned = false;
            const unsigned char *pixels = ExportPixels(image, channels, owned);
            if (pixels != nullptr) {
                if (extension == ".png")
                    written = stbi_write_png(fileName, image.width, image.height, channels, pixels, image.width*channels) != 0;
                else if (extension == ".bmp")
                    written = stbi_write_bmp(fileName, image.width, image.height, channels, pixels) != 0;
                else
                    written = stbi_write_jpg(fileName, image.width, image.height, channels, pixels, 90) != 0;
            }
            if (owned) UnloadImageColors((Color *)pixels);
        }
    }

    if (written) TraceLog(LOG_INFO, "FILEIO: [%s] Image exported successfully", fileName);
    else TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to export image", fileName ? fileName : "");
    return written;
}
