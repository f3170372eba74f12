// Decoders from file bytes to Image: PNG (libpng), JPEG (libjpeg-turbo), GIF (giflib, first
// frame) and BMP (stb_image). Each keeps the file's channel count (1, 2, 3 or 4 bytes) and
// answers a zeroed Image on any error; a broken file never crashes.
//
// libpng and libjpeg report errors by longjmp back into the decoding function, so those
// functions hold only plain pointers (no C++ objects with destructors) across the jump.

#include "engine.h"
#include "textures/image.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>
#include <stb_image.h>

// Maps the number of 8-bit samples per pixel to the engine's uncompressed format. Any other count
// gives 0, which every decoder treats as a failure.
static int FormatForChannels(int channels)
{
    switch (channels) {
        case 1:  return PIXELFORMAT_UNCOMPRESSED_GRAYSCALE;
        case 2:  return PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA;
        case 3:  return PIXELFORMAT_UNCOMPRESSED_R8G8B8;
        case 4:  return PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
        default: return 0;
    }
}

// Fills a single-level image record around `data`. It does not register the buffer, so each caller
// registers it first.
static Image MakeImage(void *data, int width, int height, int format)
{
    Image image = {};
    image.data = data;
    image.width = width;
    image.height = height;
    image.mipmaps = 1;
    image.format = format;
    return image;
}

//----------------------------------------------------------------------------------
// PNG
//----------------------------------------------------------------------------------

namespace {

// Read position over a file already in memory. `offset` never passes `size`, because PngRead fails
// rather than read past the end.
struct PngSource {
    const unsigned char *bytes;
    size_t size;
    size_t offset;
};

} // namespace

// libpng's read callback. A request larger than the bytes left raises png_error, which reaches
// PngFail and jumps back into DecodePNG, so a truncated file ends as a zeroed Image. Example: size
// 100, offset 90 and count 16 fail, since only 10 bytes remain.
static void PngRead(png_structp png, png_bytep out, png_size_t count)
{
    PngSource *source = (PngSource *)png_get_io_ptr(png);
    if (count > source->size - source->offset) png_error(png, "truncated");
    memcpy(out, source->bytes + source->offset, count);
    source->offset += count;
}

// Warning handler that discards libpng's warnings.
static void PngQuiet(png_structp, png_const_charp) {}

// Error handler for every libpng error: it jumps to the setjmp in DecodePNG instead of returning.
static void PngFail(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

Image DecodePNG(const unsigned char *bytes, size_t size)
{
    // The first eight bytes must be the PNG signature; shorter or different input is refused
    // before libpng is set up.
    if (size < 8 || png_sig_cmp(bytes, 0, 8) != 0) return Image{};

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFail, PngQuiet);
    if (png == nullptr) return Image{};
    png_infop info = png_create_info_struct(png);
    PngSource source = { bytes, size, 0 };
    // Both pointers are volatile so that values assigned after setjmp are still correct in the
    // cleanup branch after a longjmp.
    unsigned char *volatile pixels = nullptr;
    png_bytep *volatile rows = nullptr;

    // Every later failure lands here. The buffers (still null unless allocated) and libpng's
    // structures are released, and a zeroed Image is returned.
    if (setjmp(png_jmpbuf(png))) {
        free(pixels);
        free(rows);
        png_destroy_read_struct(&png, &info, nullptr);
        return Image{};
    }
    // Checked after setjmp so that a missing info struct takes the same cleanup path as every
    // other error.
    if (info == nullptr) png_error(png, "no memory");
    png_set_read_fn(png, &source, PngRead);
    // libpng refuses larger sides while reading the header; ImageSizeAcceptable then also limits
    // the total pixel count.
    png_set_user_limits(png, MAX_IMAGE_SIDE, MAX_IMAGE_SIDE);
    png_read_info(png, info);

    png_uint_32 width = png_get_image_width(png, info);
    png_uint_32 height = png_get_image_height(png, info);
    if (!ImageSizeAcceptable(width, height)) png_error(png, "size");

    // The file's own channels at 8 bits: palettes become RGB, a tRNS chunk adds alpha,
    // 16-bit samples keep their high byte.
    const int colourType = png_get_color_type(png, info);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    // Packing gives sub-byte samples one byte each. Interlace handling lets png_read_image return
    // whole rows. The update recomputes channels and row bytes after all these transformations.
    png_set_packing(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const int channels = png_get_channels(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    // After the transformations each row must be exactly width*channels bytes, because the buffer
    // below is sized from these values.
    if (FormatForChannels(channels) == 0 || rowBytes != (size_t)width*channels) png_error(png, "layout");

    pixels = (unsigned char *)malloc(rowBytes*height);
    rows = (png_bytep *)malloc(sizeof(png_bytep)*height);
    if (pixels == nullptr || rows == nullptr) png_error(png, "no memory");
    // Row pointers into one contiguous buffer, so rows lie top to bottom with no gaps.
    for (png_uint_32 y = 0; y < height; y++) rows[y] = pixels + y*rowBytes;
    png_read_image(png, rows);
    png_read_end(png, nullptr);

    // On success only the row table is freed; the pixel buffer is registered and owned by the
    // returned Image.
    free(rows);
    png_destroy_read_struct(&png, &info, nullptr);
    RegisterImagePixels(pixels, rowBytes*height);
    return MakeImage(pixels, (int)width, (int)height, FormatForChannels(channels));
}

//----------------------------------------------------------------------------------
// JPEG
//----------------------------------------------------------------------------------

namespace {

// `manager` is the first member, so the err pointer libjpeg hands back can be cast to JpegErrors
// to reach the jump buffer.
struct JpegErrors {
    jpeg_error_mgr manager;
    jmp_buf escape;
};

} // namespace

// libjpeg's error_exit; it jumps to the setjmp in DecodeJPEG instead of returning.
static void JpegFail(j_common_ptr info)
{
    longjmp(((JpegErrors *)info->err)->escape, 1);
}

// Discards libjpeg's messages.
static void JpegQuiet(j_common_ptr) {}

Image DecodeJPEG(const unsigned char *bytes, size_t size)
{
    if (size < 4) return Image{};

    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegFail;
    errors.manager.output_message = JpegQuiet;
    unsigned char *volatile pixels = nullptr;
    unsigned char *volatile row = nullptr;

    // Cleanup for every error after this point: it frees whatever buffers exist, destroys the
    // decompressor and returns a zeroed Image.
    if (setjmp(errors.escape)) {
        free(pixels);
        free(row);
        jpeg_destroy_decompress(&info);
        return Image{};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, (unsigned long)size);
    jpeg_read_header(&info, TRUE);
    // The header's size is checked before jpeg_start_decompress allocates anything for it.
    if (!ImageSizeAcceptable(info.image_width, info.image_height)) longjmp(errors.escape, 1);

    // Grey stays grey; every colour space becomes RGB (CMYK through our own conversion).
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    // CMYK and YCCK files are both requested as CMYK, so their rows arrive with four components
    // and are converted below; every other non-grey space is requested as RGB.
    info.out_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);

    const int width = (int)info.output_width, height = (int)info.output_height;
    const int inChannels = info.output_components;
    const int channels = grey ? 1 : 3;
    // The output size is checked again, and the component count must match the requested space (1,
    // 4 or 3), because the row buffer and the copy below depend on it.
    if (!ImageSizeAcceptable(width, height) || inChannels != (grey ? 1 : cmyk ? 4 : 3)) longjmp(errors.escape, 1);

    pixels = (unsigned char *)malloc((size_t)width*height*channels);
    row = (unsigned char *)malloc((size_t)width*inChannels);
    if (pixels == nullptr || row == nullptr) longjmp(errors.escape, 1);
    while (info.output_scanline < info.output_height) {
        // output_scanline is read before jpeg_read_scanlines advances it, so it names the row
        // being filled.
        const size_t y = info.output_scanline;
        JSAMPROW rowPointer = row;
        if (jpeg_read_scanlines(&info, &rowPointer, 1) != 1) longjmp(errors.escape, 1);
        unsigned char *out = pixels + y*width*channels;
        if (!cmyk) {
            memcpy(out, row, (size_t)width*channels);
        } else {
            // Adobe files store CMYK inverted: each channel times K gives the colour.
            for (int x = 0; x < width; x++) {
                const unsigned char *p = row + 4*x;
                // The +127 rounds to the nearest value. Example: a channel of 200 with K 255 gives
                // (51000+127)/255 = 200, and K 0 gives 0.
                for (int c = 0; c < 3; c++) out[3*x + c] = (unsigned char)((p[c]*p[3] + 127)/255);
            }
        }
    }
    // The finish and destroy calls happen only on success; the error path destroys the
    // decompressor itself.
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    free(row);
    RegisterImagePixels(pixels, (size_t)width*height*channels);
    return MakeImage(pixels, width, height, FormatForChannels(channels));
}

//----------------------------------------------------------------------------------
// GIF: the first frame on the logical screen, as RGBA; transparent where the frame is not
//----------------------------------------------------------------------------------

namespace {

// Same read position as PngSource, but here a read past the end is shortened instead of failing.
struct GifSource {
    const unsigned char *bytes;
    size_t size;
    size_t offset;
};

} // namespace

// giflib's read callback. It copies at most the bytes left and returns how many it copied, so
// giflib sees a short read at the end; a negative count reads nothing.
static int GifRead(GifFileType *gif, GifByteType *out, int count)
{
    GifSource *source = (GifSource *)gif->UserData;
    size_t available = source->size - source->offset;
    size_t n = count < 0 ? 0 : (size_t)count;
    if (n > available) n = available;
    memcpy(out, source->bytes + source->offset, n);
    source->offset += n;
    return (int)n;
}

// Reads the first image record, checking its size before anything is allocated for it.
static Image DecodeFirstGifFrame(GifFileType *gif)
{
    // Starts with no transparent colour, so without a graphics control block the frame is opaque
    // wherever it is drawn.
    GraphicsControlBlock control = {};
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    // Skips records until the first image descriptor or the terminator, keeping only the graphics
    // control data.
    do {
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) return Image{};
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType *extension = nullptr;
            if (DGifGetExtension(gif, &code, &extension) == GIF_ERROR) return Image{};
            // Only a block of at least four bytes is parsed. extension[0] is the block length, and
            // the data follow it.
            if (code == GRAPHICS_EXT_FUNC_CODE && extension != nullptr && extension[0] >= 4)
                DGifExtensionToGCB(extension[0], extension + 1, &control);
            // Reads the remaining sub-blocks so the record stream stays aligned; the loop ends
            // when giflib returns a null block.
            while (extension != nullptr)
                if (DGifGetExtensionNext(gif, &extension) == GIF_ERROR) return Image{};
        }
    } while (type != IMAGE_DESC_RECORD_TYPE && type != TERMINATE_RECORD_TYPE);
    // A file that ends before any image record gives a zeroed Image.
    if (type != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif) == GIF_ERROR) return Image{};

    const GifImageDesc &desc = gif->Image;
    // The frame's own colour map takes precedence over the global one; with neither, there is
    // nothing to look up.
    const ColorMapObject *map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (map == nullptr || !ImageSizeAcceptable(desc.Width, desc.Height)) return Image{};

    // The output covers the logical screen, not just the frame. calloc leaves every pixel the
    // frame misses transparent black.
    const int width = gif->SWidth, height = gif->SHeight;
    unsigned char *pixels = (unsigned char *)calloc((size_t)width*height, 4);
    GifPixelType *row = (GifPixelType *)malloc((size_t)desc.Width);
    bool ok = pixels != nullptr && row != nullptr;

    // Interlaced frames store every 8th row from 0, every 8th from 4, every 4th from 2, then every 2nd from 1.
    static const int INTERLACE_STARTS[] = { 0, 4, 2, 1 }, INTERLACE_STEPS[] = { 8, 8, 4, 2 };
    // Example for a 10-row interlaced frame: the passes read rows 0 and 8, then 4, then 2 and 6,
    // then 1, 3, 5, 7 and 9.
    const int passes = desc.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes && ok; pass++) {
        const int first = desc.Interlace ? INTERLACE_STARTS[pass] : 0, step = desc.Interlace ? INTERLACE_STEPS[pass] : 1;
        for (int y = first; y < desc.Height && ok; y += step) {
            if (DGifGetLine(gif, row, desc.Width) == GIF_ERROR) {
                ok = false;
                break;
            }
            const int sy = desc.Top + y;
            // Rows outside the screen are still read, which keeps the stream in step, but they are
            // not written.
            if (sy < 0 || sy >= height) continue;
            for (int x = 0; x < desc.Width; x++) {
                const int sx = desc.Left + x, index = row[x];
                // Columns off screen, the transparent index and indices beyond the colour map
                // leave the pixel unchanged.
                if (sx < 0 || sx >= width || index == control.TransparentColor || index >= map->ColorCount) continue;
                unsigned char *out = pixels + ((size_t)sy*width + sx)*4;
                out[0] = map->Colors[index].Red;
                out[1] = map->Colors[index].Green;
                out[2] = map->Colors[index].Blue;
                out[3] = 255;
            }
        }
    }
    free(row);
    if (!ok) {
        free(pixels);
        return Image{};
    }
    RegisterImagePixels(pixels, (size_t)width*height*4);
    return MakeImage(pixels, width, height, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
}

Image DecodeGIF(const unsigned char *bytes, size_t size)
{
    GifSource source = { bytes, size, 0 };
    int error = 0;
    GifFileType *gif = DGifOpen(&source, GifRead, &error);
    if (gif == nullptr) return Image{};
    // The screen size is checked before DecodeFirstGifFrame allocates a screen-sized buffer.
    Image image = ImageSizeAcceptable(gif->SWidth, gif->SHeight) ? DecodeFirstGifFrame(gif) : Image{};
    // The file is closed on every path, including a failed decode.
    DGifCloseFile(gif, &error);
    return image;
}

//----------------------------------------------------------------------------------
// BMP through stb_image
//----------------------------------------------------------------------------------

namespace {

// stb_image reads through these callbacks so that a file ending early is noticed: stb_image
// itself pads missing bytes with zeros, and a read that finds nothing left means the picture
// was cut short.
struct StbSource {
    const unsigned char *bytes;
    size_t size;
    size_t offset;
    // Set when a read finds nothing left or a skip passes the end; DecodeBMP then discards the
    // decoded pixels.
    bool ranOut;
};

} // namespace

// Copies at most the bytes left. A read that yields zero bytes marks the source as run out.
static int StbRead(void *user, char *out, int count)
{
    StbSource *source = (StbSource *)user;
    size_t n = count < 0 ? 0 : (size_t)count;
    if (n > source->size - source->offset) n = source->size - source->offset;
    if (n == 0) source->ranOut = true;
    memcpy(out, source->bytes + source->offset, n);
    source->offset += n;
    return (int)n;
}

// A negative count moves back, stopping at the start. A forward skip past the end stops at the end
// and marks the source as run out.
static void StbSkip(void *user, int count)
{
    StbSource *source = (StbSource *)user;
    if (count < 0) {
        const size_t back = (size_t)-(long)count;
        source->offset = back > source->offset ? 0 : source->offset - back;
    } else if ((size_t)count > source->size - source->offset) {
        source->offset = source->size;
        source->ranOut = true;
    } else {
        source->offset += (size_t)count;
    }
}

static int StbEof(void *user)
{
    StbSource *source = (StbSource *)user;
    return source->offset >= source->size;
}

// Read, skip and end-of-file callbacks, in the order stbi_io_callbacks declares them.
static const stbi_io_callbacks STB_CALLBACKS = { StbRead, StbSkip, StbEof };

// stb_image's buffers come from malloc, so they are released like every other image.
static Image AdoptStbPixels(void *pixels, int width, int height, int format, int channels)
{
    // A null buffer from stb_image means the decode failed.
    if (pixels == nullptr) return Image{};
    RegisterImagePixels(pixels, (size_t)width*height*channels);
    return MakeImage(pixels, width, height, format);
}

// Whether the file is long enough for the pixel rows its header declares (uncompressed rows,
// each padded to four bytes). stb_image would otherwise decode a whole picture of zeros from a
// header alone: a 55-byte file made it fill 50 MB.
static bool BmpHoldsItsRows(const unsigned char *bytes, size_t size)
{
    // Little-endian field readers. s32 keeps the sign, because a BMP height may be negative.
    auto u16 = [bytes](size_t at) { return (long)(bytes[at] | bytes[at + 1] << 8); };
    auto s32 = [bytes](size_t at) { return (long)(int32_t)(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | (uint32_t)bytes[at + 3] << 24); };
    // 30 bytes cover the 14-byte file header and the info fields read up to offset 29.
    if (size < 30) return false;
    const long header = s32(14);
    long width, height, bits;
    // A 12-byte header carries a 16-bit width, height and bit count. Every other header size is
    // read with 32-bit width and height.
    if (header == 12) {
        width = u16(18);
        height = (int16_t)u16(20);
        bits = u16(24);
    } else {
        width = s32(18);
        height = s32(22);
        bits = u16(28);
    }
    // A negative height only flips the row order, so only its magnitude counts toward the length.
    if (height < 0) height = -height;
    if (!ImageSizeAcceptable(width, height) || bits <= 0 || bits > 32) return true;   // stb_image refuses these itself
    // Rows are padded to 32 bits. Example: width 10 at 24 bits is 240 bits, and (240+31)/32*4
    // gives 32 bytes.
    const size_t rowBytes = ((size_t)width*(size_t)bits + 31)/32*4;
    // The whole file size, header included, is compared against the row bytes.
    return rowBytes*(size_t)height <= size;
}

Image DecodeBMP(const unsigned char *bytes, size_t size)
{
    if (!BmpHoldsItsRows(bytes, size)) return Image{};
    StbSource source = { bytes, size, 0, false };
    int width = 0, height = 0, channels = 0;
    // stbi_info reads only the header, so the size is refused before any pixel buffer is
    // allocated.
    if (!stbi_info_from_callbacks(&STB_CALLBACKS, &source, &width, &height, &channels) || !ImageSizeAcceptable(width, height))
        return Image{};
    // Resets the source because stbi_info consumed bytes and may have set ranOut.
    source = { bytes, size, 0, false };
    unsigned char *pixels = stbi_load_from_callbacks(&STB_CALLBACKS, &source, &width, &height, &channels, 0);
    // A decode that ran out of bytes, produced an unknown channel count or an unacceptable size is
    // discarded.
    if (pixels != nullptr && (FormatForChannels(channels) == 0 || !ImageSizeAcceptable(width, height) || source.ranOut)) {
        stbi_image_free(pixels);
        pixels = nullptr;
    }
    return AdoptStbPixels(pixels, width, height, FormatForChannels(channels), channels);
}
