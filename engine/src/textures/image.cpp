// Images in CPU memory: loading by file extension, unloading, export, and the screen read-back.

#include "engine.h"
#include "core/files.h"
#include "textures/image.h"
#include "render/render.h"

#include <stb_image_write.h>

#include <cstdlib>
#include <cstring>
#include <vector>

//----------------------------------------------------------------------------------
// Loading, unloading, export
//----------------------------------------------------------------------------------

Image DecodeImage(const std::string &extension, const unsigned char *bytes, size_t size, bool &supported)
{
    // The extension is matched exactly as given, so callers pass it lowercased. `supported` turns
    // false only when no decoder matches; a decoder that fails still leaves it true.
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
    // A file that cannot be read returns here before any format warning is logged.
    if (!LoadFileData(fileName, bytes)) return Image{};

    bool supported = true;
    Image image = DecodeImage(GetFileExtensionLower(fileName), bytes.data(), bytes.size(), supported);
    if (!supported) TraceLog(LOG_WARNING, "IMAGE: File format not supported");

    if (image.data != nullptr) {
        TraceLog(LOG_INFO, "IMAGE: [%s] Data loaded successfully (%ix%i)", fileName, image.width, image.height);
    } else {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load data", fileName);
        // Any failed decode is returned as an empty Image, whatever fields the decoder set.
        image = Image{};
    }
    return image;
}

Image LoadScreenImage(int width, int height)
{
    Image image = {};
    // Returns an empty image if rendering is not ready or either side is not positive.
    if (!RenderIsReady() || width <= 0 || height <= 0) return image;
    std::vector<Color> pixels = RenderReadScreenPixels(width, height);
    const size_t count = (size_t)width*(size_t)height;
    // A read-back of the wrong length is refused rather than copied partly.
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
    // Empty images are ignored. The pixel record is forgotten before the buffer is freed.
    if (image.data == nullptr) return;
    ForgetImagePixels(image.data);
    free(image.data);
}

// The base level as tightly packed 8-bit pixels with 1 to 4 channels; converted to RGBA when the
// image's own format is not one of the four 8-bit ones. `owned` is set when the caller must free.
static const unsigned char *ExportPixels(const Image &image, int &channels, bool &owned)
{
    // Only the default branch allocates; the four 8-bit formats return the image's own buffer.
    owned = false;
    switch (image.format) {
        case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE:  channels = 1; break;
        case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA: channels = 2; break;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8:     channels = 3; break;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8:   channels = 4; break;
        default: {
            channels = 4;
            owned = true;
            // RGBA colours decoded by LoadImageColors; the caller releases them with
            // UnloadImageColors.
            return (const unsigned char *)LoadImageColors(image);
        }
    }
    // Refuses a buffer that is shorter than the base level's size for the stated format.
    if (!ImagePixelsCover(image, GetPixelDataSize(image.width, image.height, image.format))) return nullptr;
    return (const unsigned char *)image.data;
}

bool ExportImage(Image image, const char *fileName)
{
    bool written = false;
    // A size of 0 rejects invalid dimensions or formats before any extension is considered.
    if (fileName != nullptr && image.data != nullptr && GetPixelDataSize(image.width, image.height, image.format) > 0) {
        const std::string extension = GetFileExtensionLower(fileName);
        if (extension == ".raw") {
            const size_t size = GetPixelDataSize(image.width, image.height, image.format);
            // Raw export writes the base level's bytes in the image's own format, with no header.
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
            // Converted colours are released whether or not the write succeeded.
            if (owned) UnloadImageColors((Color *)pixels);
        }
    }

    if (written) TraceLog(LOG_INFO, "FILEIO: [%s] Image exported successfully", fileName);
    else TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to export image", fileName ? fileName : "");
    return written;
}
