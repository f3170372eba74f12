// DirectDraw Surface files: uncompressed 16/24/32-bit layouts and DXT1/3/5 blocks, with every
// stored mipmap level. Every size in the header is checked against the file's length.
// Also the DXT block decoder that LoadImageColors uses for compressed images.

#include "engine.h"
#include "textures/image.h"

#include <cstdint>
#include <cstring>

// Pixel data begins at this offset, and every header field read below (offsets 4 to 107) lies
// inside this prefix, so the single size check in DecodeDDS covers all of them.
static constexpr size_t DDS_HEADER_END = 128;   // "DDS " and the 124-byte header

// Bits of the pixel-format flags word; ChooseLayout compares the whole word against exact
// combinations, so a file with any other bit set matches no layout and is rejected.
static constexpr uint32_t DDPF_ALPHAPIXELS = 0x01;
static constexpr uint32_t DDPF_FOURCC = 0x04;
static constexpr uint32_t DDPF_RGB = 0x40;

// Little-endian 32-bit read built from single bytes, so it works on any host byte order and at
// unaligned offsets.
static uint32_t ReadWord(const unsigned char *p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

// Packs four characters in the same byte order ReadWord uses, so FourCC("DXT1") equals ReadWord
// applied to the bytes "DXT1" stored in the file.
static constexpr uint32_t FourCC(const char (&code)[5])
{
    return (uint32_t)(unsigned char)code[0] | (uint32_t)(unsigned char)code[1] << 8 |
           (uint32_t)(unsigned char)code[2] << 16 | (uint32_t)(unsigned char)code[3] << 24;
}

namespace {

// A format of 0 means the file's layout is unsupported; the masks are kept only for ConvertPixels.
struct DdsLayout {
    int format = 0;
    int bytesPerPixel = 0;      // uncompressed only
    uint32_t redMask = 0;
    uint32_t alphaMask = 0;
};

} // namespace

// The checks run in order and the first match wins. A 16-bit layout with alpha whose mask is
// neither 0x8000 nor 0xF000 matches nothing and keeps format 0. An unknown FourCC also keeps
// format 0.
static DdsLayout ChooseLayout(uint32_t flags, uint32_t fourCC, uint32_t bitCount, uint32_t redMask, uint32_t alphaMask)
{
    DdsLayout layout;
    layout.redMask = redMask;
    layout.alphaMask = alphaMask;
    if (flags == DDPF_RGB && bitCount == 16) {
        layout.format = PIXELFORMAT_UNCOMPRESSED_R5G6B5;
    } else if (flags == (DDPF_RGB | DDPF_ALPHAPIXELS) && bitCount == 16 && alphaMask == 0x8000) {
        layout.format = PIXELFORMAT_UNCOMPRESSED_R5G5B5A1;
    } else if (flags == (DDPF_RGB | DDPF_ALPHAPIXELS) && bitCount == 16 && alphaMask == 0xF000) {
        layout.format = PIXELFORMAT_UNCOMPRESSED_R4G4B4A4;
    } else if (flags == DDPF_RGB && bitCount == 24) {
        layout.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8;
    } else if (flags == (DDPF_RGB | DDPF_ALPHAPIXELS) && bitCount == 32) {
        layout.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    } else if (flags == DDPF_FOURCC || flags == (DDPF_FOURCC | DDPF_ALPHAPIXELS)) {
        if (fourCC == FourCC("DXT1"))
            layout.format = flags == DDPF_FOURCC ? PIXELFORMAT_COMPRESSED_DXT1_RGB : PIXELFORMAT_COMPRESSED_DXT1_RGBA;
        else if (fourCC == FourCC("DXT3")) layout.format = PIXELFORMAT_COMPRESSED_DXT3_RGBA;
        else if (fourCC == FourCC("DXT5")) layout.format = PIXELFORMAT_COMPRESSED_DXT5_RGBA;
        // Compressed layouts return here with bytesPerPixel 0, so ConvertPixels leaves their
        // blocks untouched.
        return layout;
    }
    // For example, a bitCount of 24 gives 3 bytes per pixel and 32 gives 4.
    if (layout.format != 0) layout.bytesPerPixel = (int)bitCount/8;
    return layout;
}

// Brings stored pixels into the engine's layout: 16-bit words with alpha in the top bits have
// it moved to the bottom, and 24/32-bit pixels stored blue first have red and blue exchanged.
static void ConvertPixels(unsigned char *pixels, size_t size, const DdsLayout &layout)
{
    if (layout.format == PIXELFORMAT_UNCOMPRESSED_R5G5B5A1 || layout.format == PIXELFORMAT_UNCOMPRESSED_R4G4B4A4) {
        // Rotating left by one bit moves a top alpha bit to bit 0, and by four bits moves a top
        // alpha nibble to the low nibble. For example, an alpha-only word 0x8000 becomes 0x0001.
        const int rotate = layout.format == PIXELFORMAT_UNCOMPRESSED_R5G5B5A1 ? 1 : 4;
        // `size` spans every mip level, so all levels are converted. A trailing odd byte is left
        // alone.
        for (size_t i = 0; i + 1 < size; i += 2) {
            uint16_t word;
            memcpy(&word, pixels + i, 2);
            word = (uint16_t)(word << rotate | word >> (16 - rotate));
            memcpy(pixels + i, &word, 2);
        }
    } else if (layout.bytesPerPixel >= 3 && layout.redMask != 0x000000FF) {
        const size_t step = (size_t)layout.bytesPerPixel;
        for (size_t i = 0; i + step <= size; i += step) {
            unsigned char blue = pixels[i];
            pixels[i] = pixels[i + 2];
            pixels[i + 2] = blue;
        }
    }
}

Image DecodeDDS(const unsigned char *bytes, size_t size)
{
    // Requires the "DDS " magic and a declared header size of 124 before any other field is
    // trusted.
    if (size < DDS_HEADER_END || memcmp(bytes, "DDS ", 4) != 0 || ReadWord(bytes + 4) != 124) {
        TraceLog(LOG_WARNING, "IMAGE: DDS file data not valid");
        return Image{};
    }
    const uint32_t height = ReadWord(bytes + 12);
    const uint32_t width = ReadWord(bytes + 16);
    uint32_t mipmaps = ReadWord(bytes + 28);
    const DdsLayout layout = ChooseLayout(ReadWord(bytes + 80), ReadWord(bytes + 84), ReadWord(bytes + 88),
                                          ReadWord(bytes + 92), ReadWord(bytes + 104));
    // Zero sides and sides above MAX_IMAGE_SIDE are refused without a warning; this also keeps the
    // later (int) casts in range.
    if (layout.format == 0 || width == 0 || height == 0 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE)
        return Image{};

    // A chain never has more levels than halvings down to 1x1.
    uint32_t maxLevels = 1;
    // Example: 256x64 halves from 256 down to 2, which is 8 steps, so at most 9 levels.
    for (uint32_t side = width > height ? width : height; side > 1; side /= 2) maxLevels++;
    // A stored count of 0 is read as the base level alone. A larger count than the chain allows is
    // cut down, never rejected.
    if (mipmaps == 0) mipmaps = 1;
    if (mipmaps > maxLevels) mipmaps = maxLevels;

    const size_t dataSize = GetImageDataSize((int)width, (int)height, layout.format, (int)mipmaps);
    // The subtraction cannot wrap because size was checked to be at least 128. A dataSize of 0
    // means GetImageDataSize could not size the chain.
    if (dataSize == 0 || dataSize > size - DDS_HEADER_END) {
        TraceLog(LOG_WARNING, "IMAGE: DDS file data is truncated");
        return Image{};
    }
    // This buffer becomes image.data, and UnloadImage releases it.
    unsigned char *pixels = (unsigned char *)AllocImagePixels(dataSize);
    if (pixels == nullptr) return Image{};
    memcpy(pixels, bytes + DDS_HEADER_END, dataSize);
    ConvertPixels(pixels, dataSize, layout);

    Image image = {};
    image.data = pixels;
    image.width = (int)width;
    image.height = (int)height;
    image.mipmaps = (int)mipmaps;
    image.format = layout.format;
    return image;
}

//----------------------------------------------------------------------------------
// DXT decoding (base level only)
//----------------------------------------------------------------------------------

static Color Expand565(uint16_t c)
{
    // Scales each field to 0..255 with truncation. For example, 5-bit 31 becomes 255, and 16
    // becomes 16*255/31 = 131.
    return { (unsigned char)(((c >> 11) & 31)*255/31), (unsigned char)(((c >> 5) & 63)*255/63),
             (unsigned char)((c & 31)*255/31), 255 };
}

// Colours of one block into 16 RGBA values; `opaque` forces the four-colour mode (DXT3/5).
static void DecodeColourBlock(const unsigned char *block, bool opaque, Color out[16])
{
    // c0 and c1 are compared as unsigned 16-bit values; their order selects the DXT1 four-colour
    // or three-colour mode.
    const uint16_t c0 = (uint16_t)(block[0] | block[1] << 8), c1 = (uint16_t)(block[2] | block[3] << 8);
    Color palette[4] = { Expand565(c0), Expand565(c1), {}, {} };
    auto mix = [&](int a, int b, int wa, int wb, int d) {
        return (unsigned char)(((int)a*wa + (int)b*wb)/d);
    };
    // Four-colour mode places two colours at thirds between the endpoints. For example, red 255
    // and 0 give 170 and 85.
    if (c0 > c1 || opaque) {
        palette[2] = { mix(palette[0].r, palette[1].r, 2, 1, 3), mix(palette[0].g, palette[1].g, 2, 1, 3),
                       mix(palette[0].b, palette[1].b, 2, 1, 3), 255 };
        palette[3] = { mix(palette[0].r, palette[1].r, 1, 2, 3), mix(palette[0].g, palette[1].g, 1, 2, 3),
                       mix(palette[0].b, palette[1].b, 1, 2, 3), 255 };
    } else {
        palette[2] = { mix(palette[0].r, palette[1].r, 1, 1, 2), mix(palette[0].g, palette[1].g, 1, 1, 2),
                       mix(palette[0].b, palette[1].b, 1, 1, 2), 255 };
        // In three-colour mode, index 3 is transparent black. DecodeCompressedColors later
        // restores opaque alpha for DXT1_RGB.
        palette[3] = { 0, 0, 0, 0 };
    }
    // There are two bits per texel, with texel 0 in the lowest bits; texels run row by row within
    // the 4x4 block.
    const uint32_t indices = ReadWord(block + 4);
    for (int i = 0; i < 16; i++) out[i] = palette[(indices >> (2*i)) & 3];
}

static void DecodeExplicitAlpha(const unsigned char *block, Color out[16])
{
    // Each texel has a 4-bit alpha, low nibble first, in the block's first 8 bytes. Multiplying by
    // 17 maps 15 to 255 exactly.
    for (int i = 0; i < 16; i++) out[i].a = (unsigned char)(((block[i/2] >> (4*(i & 1))) & 15)*17);
}

static void DecodeInterpolatedAlpha(const unsigned char *block, Color out[16])
{
    const int a0 = block[0], a1 = block[1];
    int alpha[8] = { a0, a1 };
    // With a0 > a1 there are six interpolated levels; otherwise four, plus fixed 0 and 255. For
    // example, a0=255 and a1=0 give alpha[2] = 6*255/7 = 218.
    if (a0 > a1) {
        for (int i = 1; i < 7; i++) alpha[i + 1] = ((7 - i)*a0 + i*a1)/7;
    } else {
        for (int i = 1; i < 5; i++) alpha[i + 1] = ((5 - i)*a0 + i*a1)/5;
        alpha[6] = 0;
        alpha[7] = 255;
    }
    uint64_t bits = 0;
    // Bytes 2 to 7 hold sixteen 3-bit indices, packed little-endian into 48 bits.
    for (int i = 0; i < 6; i++) bits |= (uint64_t)block[2 + i] << (8*i);
    for (int i = 0; i < 16; i++) out[i].a = (unsigned char)alpha[(bits >> (3*i)) & 7];
}

// Decodes the base level only; `out` must hold width*height colours. It returns false, and writes
// nothing, for any non-DXT format.
bool DecodeCompressedColors(const Image &image, Color *out)
{
    const bool dxt1 = image.format == PIXELFORMAT_COMPRESSED_DXT1_RGB || image.format == PIXELFORMAT_COMPRESSED_DXT1_RGBA;
    const bool dxt3 = image.format == PIXELFORMAT_COMPRESSED_DXT3_RGBA;
    const bool dxt5 = image.format == PIXELFORMAT_COMPRESSED_DXT5_RGBA;
    if (!dxt1 && !dxt3 && !dxt5) return false;

    const unsigned char *blocks = (const unsigned char *)image.data;
    const int blockBytes = dxt1 ? 8 : 16;
    // Partial blocks count as whole ones; for example, a width of 5 needs 2 blocks.
    const int blocksWide = (image.width + 3)/4, blocksHigh = (image.height + 3)/4;
    for (int by = 0; by < blocksHigh; by++) {
        for (int bx = 0; bx < blocksWide; bx++) {
            const unsigned char *block = blocks + ((size_t)by*blocksWide + bx)*blockBytes;
            Color texels[16];
            // In DXT3 and DXT5, the alpha data fills the first 8 bytes and the colour block
            // follows it.
            DecodeColourBlock(dxt1 ? block : block + 8, !dxt1, texels);
            if (dxt1 && image.format == PIXELFORMAT_COMPRESSED_DXT1_RGB)
                for (Color &c : texels) c.a = 255;
            if (dxt3) DecodeExplicitAlpha(block, texels);
            if (dxt5) DecodeInterpolatedAlpha(block, texels);
            for (int i = 0; i < 16; i++) {
                const int x = bx*4 + i%4, y = by*4 + i/4;
                // Texels of edge blocks that fall outside the image are dropped.
                if (x < image.width && y < image.height) out[(size_t)y*image.width + x] = texels[i];
            }
        }
    }
    return true;
}
