// DDS files: each uncompressed layout comes out in the engine's byte order, DXT blocks keep
// every stored mipmap level, and LoadImageColors decodes them.

#include "engine.h"
#include "textures/image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

Image LoadQuietly(const char *name)
{
    // The captured output is thrown away; it is captured only so the loader's log lines stay out
    // of the test output.
    const std::string path = std::string(FIXTURES_DIR) + "/images/" + name;
    testing::internal::CaptureStdout();
    Image image = LoadImage(path.c_str());
    testing::internal::GetCapturedStdout();
    return image;
}

// Copies the decoded pixels into a vector and frees the engine's buffer; a null result gives an
// empty vector, which the callers' size checks then catch.
std::vector<Color> Colours(const Image &image)
{
    testing::internal::CaptureStdout();
    Color *colours = LoadImageColors(image);
    testing::internal::GetCapturedStdout();
    std::vector<Color> out;
    // The count is widened to size_t before the multiply, so a large width times height does not
    // overflow int.
    if (colours) out.assign(colours, colours + (size_t)image.width*image.height);
    UnloadImageColors(colours);
    return out;
}

// Compares all four channels byte for byte, with no tolerance.
bool Same(Color a, Color b) { return memcmp(&a, &b, sizeof a) == 0; }

} // namespace

TEST(DdsLoad, UncompressedLayouts)
{
    // first and second are the expected colours of pixels 0 and 1; second is left empty for the
    // one-pixel file.
    struct Case { const char *file; int format; int width; Color first, second; };
    // The files store blue before red, as their names show, yet every expected colour starts with
    // red, so the channels must be swapped into the engine's order.
    const Case cases[] = {
        { "bgra_2x1.dds",     PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, 2, { 255, 0, 0, 255 }, { 0, 0, 255, 128 } },
        { "bgr_2x1.dds",      PIXELFORMAT_UNCOMPRESSED_R8G8B8,   2, { 255, 0, 0, 255 }, { 0, 255, 0, 255 } },
        { "r5g6b5_2x1.dds",   PIXELFORMAT_UNCOMPRESSED_R5G6B5,   2, { 255, 255, 255, 255 }, { 255, 0, 0, 255 } },
        { "a1r5g5b5_2x1.dds", PIXELFORMAT_UNCOMPRESSED_R5G5B5A1, 2, { 0, 255, 0, 255 }, { 255, 255, 255, 0 } },
        { "a4r4g4b4_1x1.dds", PIXELFORMAT_UNCOMPRESSED_R4G4B4A4, 1, { 255, 0, 0, 136 }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        Image image = LoadQuietly(c.file);
        ASSERT_NE(image.data, nullptr);
        EXPECT_EQ(image.format, c.format);
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, 1);
        EXPECT_EQ(image.mipmaps, 1);
        std::vector<Color> colours = Colours(image);
        ASSERT_EQ((int)colours.size(), c.width);
        EXPECT_TRUE(Same(colours[0], c.first));
        // A one-pixel image has no second pixel to check.
        if (c.width > 1) {
            EXPECT_TRUE(Same(colours[1], c.second));
        }
        UnloadImage(image);
    }
}

TEST(DdsLoad, CompressedKeepsEveryLevelAndDecodes)
{
    Image dxt1 = LoadQuietly("dxt1_mips_4x4.dds");
    ASSERT_NE(dxt1.data, nullptr);
    EXPECT_EQ(dxt1.format, PIXELFORMAT_COMPRESSED_DXT1_RGB);
    EXPECT_EQ(dxt1.mipmaps, 3);
    // The 4x4, 2x2 and 1x1 levels each take one whole 8-byte DXT1 block, so three levels make 24
    // bytes.
    EXPECT_EQ(GetImageDataSize(dxt1.width, dxt1.height, dxt1.format, dxt1.mipmaps), 24u);
    // The third level (after two 8-byte blocks) is the stored blue block, not a copy of the first.
    EXPECT_EQ(((const unsigned char *)dxt1.data)[16], 0x1F);
    std::vector<Color> colours = Colours(dxt1);
    ASSERT_EQ(colours.size(), 16u);
    // Colours reads only width*height pixels, so only the top level is decoded here.
    for (const Color &c : colours) EXPECT_TRUE(Same(c, Color{ 255, 0, 0, 255 }));
    UnloadImage(dxt1);

    Image dxt5 = LoadQuietly("dxt5_4x4.dds");
    ASSERT_NE(dxt5.data, nullptr);
    EXPECT_EQ(dxt5.format, PIXELFORMAT_COMPRESSED_DXT5_RGBA);
    colours = Colours(dxt5);
    ASSERT_EQ(colours.size(), 16u);
    // Pixel 5 is row 1, column 1 of the block; transparent white there shows that DXT5 alpha is
    // decoded apart from the colour.
    EXPECT_TRUE(Same(colours[5], Color{ 255, 255, 255, 0 }));
    UnloadImage(dxt5);
}

TEST(PixelDataSize, BlocksCountWholeFourByFourBlocks)
{
    // 4x4 is one 8-byte block; 1x1 rounds up to one 16-byte DXT5 block; 6x6 rounds up to 2x2
    // blocks, so 4*8 = 32.
    EXPECT_EQ(GetPixelDataSize(4, 4, PIXELFORMAT_COMPRESSED_DXT1_RGB), 8u);
    EXPECT_EQ(GetPixelDataSize(1, 1, PIXELFORMAT_COMPRESSED_DXT5_RGBA), 16u);
    EXPECT_EQ(GetPixelDataSize(6, 6, PIXELFORMAT_COMPRESSED_DXT1_RGBA), 32u);
    // 3*5 pixels at 3 bytes make 45; 2*2 pixels at 16 bytes (four 32-bit floats) make 64.
    EXPECT_EQ(GetPixelDataSize(3, 5, PIXELFORMAT_UNCOMPRESSED_R8G8B8), 45u);
    EXPECT_EQ(GetPixelDataSize(2, 2, PIXELFORMAT_UNCOMPRESSED_R32G32B32A32), 64u);
    // Format 0 and a negative width both give 0 instead of a size.
    EXPECT_EQ(GetPixelDataSize(2, 2, 0), 0u);
    EXPECT_EQ(GetPixelDataSize(-2, 2, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8), 0u);
    // Each level halves both sides: 4x2 is 8 bytes, 2x1 is 2 and 1x1 is 1.
    EXPECT_EQ(GetImageDataSize(4, 2, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, 3), 8u + 2u + 1u);
}
