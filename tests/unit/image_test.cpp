// Image files to pixels: every decoder, the channel count to format rule, the failure result
// and log lines for missing, unsupported, truncated and garbage files, colour conversion of
// every pixel format, and export.

#include "engine.h"
#include "textures/image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// FIXTURES_DIR comes from the build as a string literal; every fixture path is built here so log
// lines can be matched against exactly the same text.
std::string Fixture(const char *name) { return std::string(FIXTURES_DIR) + "/images/" + name; }

// Pairs the decoded image with all it printed, because the failure tests check the warning text as
// well as the empty result.
struct Loaded {
    Image image;
    std::string log;
};

Loaded Load(const std::string &path)
{
    // Capture has to start before LoadImage so its log lines land in log; GetCapturedStdout ends
    // the capture, so each Load is self-contained.
    testing::internal::CaptureStdout();
    Image image = LoadImage(path.c_str());
    // The caller owns image.data and releases it with UnloadImage.
    return { image, testing::internal::GetCapturedStdout() };
}

std::vector<Color> Colours(const Image &image)
{
    // LoadImageColors returns nullptr when it refuses an image, and the vector then stays empty;
    // the tests use that emptiness as the refusal signal. UnloadImageColors is called in both
    // cases.
    Color *colours = LoadImageColors(image);
    std::vector<Color> out;
    // The size_t cast makes width*height multiply in size_t; a 2x3 image copies 6 Colors.
    if (colours) out.assign(colours, colours + (size_t)image.width*image.height);
    UnloadImageColors(colours);
    return out;
}

::testing::AssertionResult SameColour(Color expected, Color actual)
{
    // All four channel bytes are compared at once; in the message, unary plus prints each unsigned
    // char as a number rather than a character.
    if (memcmp(&expected, &actual, sizeof expected) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << +expected.r << "," << +expected.g << "," << +expected.b
                                         << "," << +expected.a << ") got (" << +actual.r << "," << +actual.g << ","
                                         << +actual.b << "," << +actual.a << ")";
}

// An image over a copy of `bytes` made with malloc, as a C caller would build one.
Image Raw(const void *bytes, size_t size, int width, int height, int format)
{
    // The copy is made with malloc because these tests release it with free, not UnloadImage.
    void *data = malloc(size);
    memcpy(data, bytes, size);
    // mipmaps is 1: a single level with no chain below it.
    return Image{ data, width, height, 1, format };
}

} // namespace

TEST(ImageLoad, RgbaPngKeepsPixelOrderTopLeftFirst)
{
    // The 2x3 fixture yields six pixels in row-major order: indices 0 and 1 are the top row and 4
    // and 5 the bottom.
    Loaded loaded = Load(Fixture("rgba_2x3.png"));
    ASSERT_NE(loaded.image.data, nullptr);
    EXPECT_EQ(loaded.image.width, 2);
    EXPECT_EQ(loaded.image.height, 3);
    EXPECT_EQ(loaded.image.mipmaps, 1);
    EXPECT_EQ(loaded.image.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    // The success line carries the full path and the size written as width x height.
    EXPECT_NE(loaded.log.find("IMAGE: [" + Fixture("rgba_2x3.png") + "] Data loaded successfully (2x3)"), std::string::npos);

    const Color expected[] = { { 255, 0, 0, 255 }, { 0, 255, 0, 128 }, { 0, 0, 255, 0 },
                               { 10, 20, 30, 40 }, { 255, 255, 255, 255 }, { 1, 2, 3, 4 } };
    std::vector<Color> colours = Colours(loaded.image);
    ASSERT_EQ(colours.size(), 6u);
    for (int i = 0; i < 6; i++) EXPECT_TRUE(SameColour(expected[i], colours[i])) << "pixel " << i;
    UnloadImage(loaded.image);
}

TEST(ImageLoad, FormatFollowsTheFilesChannels)
{
    // first is the expected top-left pixel. The palette PNG comes out as R8G8B8A8 and the 16-bit
    // PNG as 8-bit R8G8B8, so the format follows the decoded channel count, not the file's bit
    // depth or colour type.
    struct Case { const char *file; int width, height, format; Color first; };
    const Case cases[] = {
        { "grey_2x2.png",       2, 2, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE,  { 0, 0, 0, 255 } },
        { "grey_alpha_2x2.png", 2, 2, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA, { 0, 0, 0, 10 } },
        { "rgb_3x1.png",        3, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8,     { 1, 2, 3, 255 } },
        { "palette_3x1.png",    3, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8,   { 255, 0, 0, 255 } },
        { "rgb16_1x1.png",      1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8,     { 0x12, 0xAB, 0xFF, 255 } },
        { "rgb_3x2.bmp",        3, 2, PIXELFORMAT_UNCOMPRESSED_R8G8B8,     { 255, 0, 0, 255 } },
        { "frames_3x2.gif",     3, 2, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8,   { 255, 0, 0, 255 } },
        { "grey_8x8.jpg",       8, 8, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE,  { 128, 128, 128, 255 } },
        { "halves_16x8.jpg",   16, 8, PIXELFORMAT_UNCOMPRESSED_R8G8B8,     { 254, 0, 0, 255 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        Loaded loaded = Load(Fixture(c.file));
        ASSERT_NE(loaded.image.data, nullptr);
        EXPECT_EQ(loaded.image.width, c.width);
        EXPECT_EQ(loaded.image.height, c.height);
        EXPECT_EQ(loaded.image.mipmaps, 1);
        EXPECT_EQ(loaded.image.format, c.format);
        std::vector<Color> colours = Colours(loaded.image);
        ASSERT_FALSE(colours.empty());
        // JPEG is lossy, so each channel of a .jpg may differ by up to 3; every other format must
        // match exactly.
        const bool lossy = strstr(c.file, ".jpg") != nullptr;
        for (int channel = 0; channel < 4; channel++) {
            // Color's four unsigned char fields are read as a contiguous array from r, so channels
            // 0 to 3 are r, g, b and a.
            const int expected = (&c.first.r)[channel], actual = (&colours[0].r)[channel];
            EXPECT_NEAR(actual, expected, lossy ? 3 : 0) << "channel " << channel;
        }
        UnloadImage(loaded.image);
    }
}

TEST(ImageLoad, BmpRowsAreTopFirstAndJpegHalvesKeepTheirColours)
{
    Loaded bmp = Load(Fixture("rgb_3x2.bmp"));
    std::vector<Color> colours = Colours(bmp.image);
    ASSERT_EQ(colours.size(), 6u);
    // In a 3x2 image, index 2 ends the top row and index 5 ends the bottom row. BMP stores rows
    // bottom-up, so these two checks catch a loader that leaves them unflipped.
    EXPECT_TRUE(SameColour({ 0, 0, 255, 255 }, colours[2]));
    EXPECT_TRUE(SameColour({ 70, 80, 90, 255 }, colours[5]));
    UnloadImage(bmp.image);

    Loaded jpeg = Load(Fixture("halves_16x8.jpg"));
    colours = Colours(jpeg.image);
    ASSERT_EQ(colours.size(), 128u);
    // Row 4, column 12 of the 16x8 image lies well inside the right half, away from the boundary
    // where JPEG smears colours; its red must stay under 8 and its blue above 247.
    const Color right = colours[4*16 + 12];
    EXPECT_LT(right.r, 8);
    EXPECT_GT(right.b, 247);
    UnloadImage(jpeg.image);
}

TEST(ImageLoad, GifFirstFrameWithTransparentIndex)
{
    Loaded gif = Load(Fixture("frames_3x2.gif"));
    // Only one frame comes back, so the 3x2 GIF gives exactly six pixels whatever its frame count.
    std::vector<Color> colours = Colours(gif.image);
    ASSERT_EQ(colours.size(), 6u);
    EXPECT_TRUE(SameColour({ 0, 255, 0, 255 }, colours[1]));
    EXPECT_TRUE(SameColour({ 0, 0, 255, 255 }, colours[2]));   // the second frame is all blue
    EXPECT_TRUE(SameColour({ 0, 0, 0, 0 }, colours[3]));       // transparent index
    UnloadImage(gif.image);
}

TEST(ImageLoad, InterlacedGifRowsComeOutInOrder)
{
    Loaded gif = Load(Fixture("interlaced_1x8.gif"));
    std::vector<Color> colours = Colours(gif.image);
    ASSERT_EQ(colours.size(), 8u);
    const Color palette[] = { { 255, 0, 0, 255 }, { 0, 255, 0, 255 }, { 0, 0, 255, 255 }, { 9, 9, 9, 255 } };
    // Interlaced GIF data stores rows in passes: rows 0, 8, ...; then 4; then 2 and 6; then the
    // odd rows. The check expects the decoder to reorder them, so row y has palette[y % 4].
    for (int y = 0; y < 8; y++) EXPECT_TRUE(SameColour(palette[y % 4], colours[y])) << "row " << y;
    UnloadImage(gif.image);
}

TEST(ImageLoad, HdrGivesLinearFloats)
{
    Loaded hdr = Load(Fixture("float_2x1.hdr"));
    ASSERT_NE(hdr.image.data, nullptr);
    EXPECT_EQ(hdr.image.format, PIXELFORMAT_UNCOMPRESSED_R32G32B32);
    // R32G32B32 holds three floats per pixel, so floats[3] is the red of the second pixel.
    const float *floats = (const float *)hdr.image.data;
    EXPECT_FLOAT_EQ(floats[0], 1.0f);
    EXPECT_FLOAT_EQ(floats[1], 0.5f);
    EXPECT_FLOAT_EQ(floats[2], 0.25f);
    EXPECT_FLOAT_EQ(floats[3], 2.0f);

    // Out-of-range floats clamp instead of wrapping around.
    testing::internal::CaptureStdout();
    std::vector<Color> colours = Colours(hdr.image);
    // Reading 8-bit colours from a float image logs a conversion notice, which is captured and
    // checked here.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("IMAGE: Pixel format converted from 32bit to 8bit per channel"),
              std::string::npos);
    // Each float is scaled by 255 and truncated, so 0.5 gives 127 and 0.25 gives 63; 1.0 and the
    // out-of-range 2.0 both give 255.
    EXPECT_TRUE(SameColour({ 255, 127, 63, 255 }, colours[0]));
    EXPECT_TRUE(SameColour({ 255, 0, 0, 255 }, colours[1]));
    UnloadImage(hdr.image);
}

TEST(ImageLoad, HdrRunLengthScanlinesDecodeEveryComponent)
{
    // Row 0 mixes literals and runs per component with exponent 129 (a scale of 1/128); row 1 is
    // one run per component: (2, 0, 0) everywhere.
    Loaded hdr = Load(Fixture("rle_10x2.hdr"));
    ASSERT_NE(hdr.image.data, nullptr);
    ASSERT_EQ(hdr.image.width, 10);
    ASSERT_EQ(hdr.image.height, 2);
    EXPECT_EQ(hdr.image.format, PIXELFORMAT_UNCOMPRESSED_R32G32B32);
    const float *floats = (const float *)hdr.image.data;
    // Blue starts with the literals 1, 2 and 3, followed by seven 200s; dividing by 128 applies
    // the exponent's scale, so x = 3 gives 200/128 = 1.5625.
    const float blue[] = { 1, 2, 3, 200, 200, 200, 200, 200, 200, 200 };
    for (int x = 0; x < 10; x++) {
        SCOPED_TRACE(x);
        // Red mantissas step by 10 per pixel, so x = 9 gives 90/128 = 0.703125. Row 1 starts at
        // floats[30], because each row holds 10 pixels of 3 floats.
        EXPECT_FLOAT_EQ(floats[x*3 + 0], x*10/128.0f);
        EXPECT_FLOAT_EQ(floats[x*3 + 1], 0.5f);
        EXPECT_FLOAT_EQ(floats[x*3 + 2], blue[x]/128.0f);
        EXPECT_FLOAT_EQ(floats[30 + x*3 + 0], 2.0f);
        EXPECT_FLOAT_EQ(floats[30 + x*3 + 1], 0.0f);
        EXPECT_FLOAT_EQ(floats[30 + x*3 + 2], 0.0f);
    }
    UnloadImage(hdr.image);
}

TEST(ImageLoad, FailuresGiveAnEmptyRecordAndAWarning)
{
    // line is a printf format whose %s becomes the full fixture path; lines without %s simply
    // ignore the extra argument.
    struct Case { const char *file; const char *line; };
    const Case cases[] = {
        { "no_such_file.png",  "FILEIO: [%s] Failed to open file" },
        { "empty.png",         "FILEIO: [%s] Failed to read file" },
        { "not_an_image.xyz",  "IMAGE: File format not supported" },
        { "truncated.png",     "IMAGE: [%s] Failed to load data" },
        { "garbage.png",       "IMAGE: [%s] Failed to load data" },
        { "huge_header.png",   "IMAGE: [%s] Failed to load data" },
        { "truncated.jpg",     "IMAGE: [%s] Failed to load data" },
        { "garbage.jpg",       "IMAGE: [%s] Failed to load data" },
        { "truncated.gif",     "IMAGE: [%s] Failed to load data" },
        { "garbage.gif",       "IMAGE: [%s] Failed to load data" },
        { "huge_frame.gif",    "IMAGE: [%s] Failed to load data" },
        { "huge_header.bmp",   "IMAGE: [%s] Failed to load data" },
        { "truncated.bmp",     "IMAGE: [%s] Failed to load data" },
        { "garbage.bmp",       "IMAGE: [%s] Failed to load data" },
        { "short_pixels.bmp",  "IMAGE: [%s] Failed to load data" },
        { "header_only.bmp",   "IMAGE: [%s] Failed to load data" },
        { "truncated.hdr",     "IMAGE: HDR file format not supported" },
        { "garbage.hdr",       "IMAGE: [%s] Failed to load data" },
        { "rle_zero_count.hdr",   "IMAGE: HDR file format not supported" },
        { "rle_long_run.hdr",     "IMAGE: HDR file format not supported" },
        { "rle_long_literal.hdr", "IMAGE: HDR file format not supported" },
        { "rle_wrong_width.hdr",  "IMAGE: HDR file format not supported" },
        { "rle_truncated.hdr",    "IMAGE: HDR file format not supported" },
        { "huge_header.hdr",      "IMAGE: HDR file format not supported" },
        { "truncated.dds",     "IMAGE: [%s] Failed to load data" },
        { "short_header.dds",  "IMAGE: DDS file data not valid" },
        { "bad_magic.dds",     "IMAGE: DDS file data not valid" },
        { "unknown_fourcc.dds","IMAGE: [%s] Failed to load data" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = Fixture(c.file);
        Loaded loaded = Load(path);
        // Every failure must return a fully zeroed record: null data and zero width, height and
        // format.
        EXPECT_EQ(loaded.image.data, nullptr);
        EXPECT_EQ(loaded.image.width, 0);
        EXPECT_EQ(loaded.image.height, 0);
        EXPECT_EQ(loaded.image.format, 0);
        char line[512];
        snprintf(line, sizeof line, c.line, path.c_str());
        // The whole log is printed on failure, so a wrong or missing warning shows what was
        // actually printed.
        EXPECT_NE(loaded.log.find(std::string("WARNING: ") + line), std::string::npos) << loaded.log;
    }
}

TEST(ImageColours, EveryUncompressedFormat)
{
    struct Case { int format; std::vector<unsigned char> bytes; Color expected; };
    // word lays a 16-bit pixel out low byte first; floats copies the native bytes of each float.
    auto word = [](uint16_t w) { return std::vector<unsigned char>{ (unsigned char)(w & 0xFF), (unsigned char)(w >> 8) }; };
    auto floats = [](std::vector<float> f) {
        std::vector<unsigned char> b(f.size()*4);
        memcpy(b.data(), f.data(), b.size());
        return b;
    };
    // Worked values: R5G6B5 0x8410 holds red 16, green 32 and blue 16, which scale and round to
    // 132, 130 and 132. R5G5B5A1 0xF800 is full red with the alpha bit clear. R4G4B4A4 0xF0A5
    // splits into nibbles F, 0, A and 5, which times 17 give 255, 0, 170 and 85. Float channels
    // are truncated after scaling by 255, and values outside 0 to 1 clamp: -1 becomes 0 and 7
    // becomes 255.
    const Case cases[] = {
        { PIXELFORMAT_UNCOMPRESSED_GRAYSCALE,  { 77 },               { 77, 77, 77, 255 } },
        { PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA, { 77, 9 },            { 77, 77, 77, 9 } },
        { PIXELFORMAT_UNCOMPRESSED_R5G6B5,     word(0xFFFF),         { 255, 255, 255, 255 } },
        { PIXELFORMAT_UNCOMPRESSED_R5G6B5,     word(0x8410),         { 132, 130, 132, 255 } },
        { PIXELFORMAT_UNCOMPRESSED_R8G8B8,     { 1, 2, 3 },          { 1, 2, 3, 255 } },
        { PIXELFORMAT_UNCOMPRESSED_R5G5B5A1,   word(0xFFFF),         { 255, 255, 255, 255 } },
        { PIXELFORMAT_UNCOMPRESSED_R5G5B5A1,   word(0xF800),         { 255, 0, 0, 0 } },
        { PIXELFORMAT_UNCOMPRESSED_R4G4B4A4,   word(0xF0A5),         { 255, 0, 170, 85 } },
        { PIXELFORMAT_UNCOMPRESSED_R8G8B8A8,   { 1, 2, 3, 4 },       { 1, 2, 3, 4 } },
        { PIXELFORMAT_UNCOMPRESSED_R32,        floats({ 0.5f }),     { 127, 0, 0, 255 } },
        { PIXELFORMAT_UNCOMPRESSED_R32G32B32,  floats({ -1.0f, 0.5f, 7.0f }), { 0, 127, 255, 255 } },
        { PIXELFORMAT_UNCOMPRESSED_R32G32B32A32, floats({ 1.0f, 0.0f, 0.2f, 0.6f }), { 255, 0, 51, 153 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        // Each case is one pixel, so the byte vector is exactly one pixel's worth.
        Image image = Raw(c.bytes.data(), c.bytes.size(), 1, 1, c.format);
        testing::internal::CaptureStdout();
        std::vector<Color> colours = Colours(image);
        // The captured text is thrown away; capturing only keeps conversion notices out of the
        // test output.
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(colours.size(), 1u);
        EXPECT_TRUE(SameColour(c.expected, colours[0]));
        // Raw allocated with malloc, so free releases it.
        free(image.data);
    }
}

TEST(ImageColours, FloatPixelsAdvanceOneByOne)
{
    const float grey[] = { 0.0f, 1.0f, 0.5f };
    // Three R32 pixels of 4 bytes each; the expected 255 and 127 only come out if the reader steps
    // one float per pixel. 0.5 truncates to 127.
    Image image = Raw(grey, sizeof grey, 3, 1, PIXELFORMAT_UNCOMPRESSED_R32);
    testing::internal::CaptureStdout();
    std::vector<Color> colours = Colours(image);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(colours[0].r, 0);
    EXPECT_EQ(colours[1].r, 255);
    EXPECT_EQ(colours[2].r, 127);
    free(image.data);
}

TEST(ImageColours, ARecordLargerThanItsPixelsReadsNothing)
{
    // A script can change width, height or format of a loaded image: the engine knows how big
    // its own buffer is and refuses to read past it.
    Loaded loaded = Load(Fixture("rgba_2x3.png"));
    // grown shares loaded.image's buffer; only the copy's fields change.
    Image grown = loaded.image;
    grown.width = 200;
    testing::internal::CaptureStdout();
    // 200x3 RGBA would need 2400 bytes against the 24 the buffer holds, so the read is refused.
    EXPECT_EQ(LoadImageColors(grown), nullptr);
    grown = loaded.image;
    grown.format = PIXELFORMAT_UNCOMPRESSED_R32G32B32A32;
    // R32G32B32A32 takes 16 bytes per pixel, 96 for 2x3, which is again more than the 24 bytes
    // held.
    EXPECT_EQ(LoadImageColors(grown), nullptr);
    testing::internal::GetCapturedStdout();
    grown = loaded.image;
    grown.height = 1;                                      // smaller is fine
    // A 2x1 view reads only the first row's 8 bytes, all inside the buffer.
    EXPECT_EQ(Colours(grown).size(), 2u);
    // A value-initialised Image has null data and zero size, and it is refused as well.
    EXPECT_EQ(LoadImageColors(Image{}), nullptr);
    UnloadImage(loaded.image);
}

TEST(ImageExport, WritesPngBmpJpgAndRawAndRefusesOthers)
{
    Loaded loaded = Load(Fixture("rgba_2x3.png"));
    // TempDir ends in a path separator, so the base name is appended directly.
    const std::string base = testing::TempDir() + "zandor_export";
    for (const char *extension : { ".png", ".bmp", ".jpg", ".raw" }) {
        SCOPED_TRACE(extension);
        const std::string path = base + extension;
        // A file left by an earlier run is deleted first, so the fopen check proves this export
        // wrote it.
        remove(path.c_str());
        testing::internal::CaptureStdout();
        EXPECT_TRUE(ExportImage(loaded.image, path.c_str()));
        EXPECT_NE(testing::internal::GetCapturedStdout().find("FILEIO: [" + path + "] Image exported successfully"),
                  std::string::npos);
        FILE *file = fopen(path.c_str(), "rb");
        ASSERT_NE(file, nullptr);
        fclose(file);
    }
    // The PNG comes back exactly; the raw file is the pixel bytes.
    Loaded back = Load(base + ".png");
    EXPECT_EQ(back.image.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    EXPECT_EQ(Colours(back.image).size(), 6u);
    // 24 bytes is the whole 2x3 RGBA buffer, so the PNG round trip must be byte-identical.
    EXPECT_EQ(memcmp(back.image.data, loaded.image.data, 24), 0);
    UnloadImage(back.image);
    FILE *raw = fopen((base + ".raw").c_str(), "rb");
    fseek(raw, 0, SEEK_END);
    // The raw export has no header: its length equals the 24 pixel bytes.
    EXPECT_EQ(ftell(raw), 24);
    fclose(raw);

    testing::internal::CaptureStdout();
    EXPECT_FALSE(ExportImage(loaded.image, (base + ".tga").c_str()));
    // A missing directory makes the write fail, and an empty Image is refused as well; the log
    // lines are checked only for the first two failures.
    EXPECT_FALSE(ExportImage(loaded.image, "/no/such/directory/out.png"));
    EXPECT_FALSE(ExportImage(Image{}, (base + ".png").c_str()));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("FILEIO: [" + base + ".tga] Failed to export image"), std::string::npos);
    EXPECT_NE(log.find("FILEIO: [/no/such/directory/out.png] Failed to export image"), std::string::npos);
    UnloadImage(loaded.image);
}

TEST(ImageExport, OtherFormatsAreWrittenAsRgba)
{
    // Two R32G32B32 pixels: pure red, then pure green.
    const float pixels[] = { 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f };
    Image image = Raw(pixels, sizeof pixels, 2, 1, PIXELFORMAT_UNCOMPRESSED_R32G32B32);
    const std::string path = testing::TempDir() + "zandor_float.png";
    testing::internal::CaptureStdout();
    EXPECT_TRUE(ExportImage(image, path.c_str()));
    testing::internal::GetCapturedStdout();
    Loaded back = Load(path);
    EXPECT_EQ(back.image.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    std::vector<Color> colours = Colours(back.image);
    ASSERT_EQ(colours.size(), 2u);
    // Reading back as R8G8B8A8 with 1.0 mapped to 255 shows the float pixels were converted to
    // 8-bit RGBA before writing.
    EXPECT_TRUE(SameColour({ 255, 0, 0, 255 }, colours[0]));
    EXPECT_TRUE(SameColour({ 0, 255, 0, 255 }, colours[1]));
    UnloadImage(back.image);
    free(image.data);
}

TEST(ImageLoad, DamagedFilesNeverCrash)
{
    // Every decodable fixture, cut short at many lengths and with bytes overwritten: each decode
    // either fails cleanly or gives an image whose colours can be read in full.
    const char *files[] = { "rgba_2x3.png", "palette_3x1.png", "rgb16_1x1.png", "halves_16x8.jpg", "grey_8x8.jpg",
                            "frames_3x2.gif", "interlaced_1x8.gif", "rgb_3x2.bmp", "float_2x1.hdr", "rle_10x2.hdr",
                            "bgra_2x1.dds", "dxt1_mips_4x4.dds", "dxt5_4x4.dds", "a1r5g5b5_2x1.dds" };
    // A fixed seed makes the damage identical on every run, so a crash can be reproduced. next is
    // a linear congruential step and drops the low 8 bits, which vary least in such a generator.
    uint32_t seed = 12345;
    auto next = [&seed]() { seed = seed*1664525u + 1013904223u; return seed >> 8; };
    for (const char *file : files) {
        SCOPED_TRACE(file);
        FILE *source = fopen(Fixture(file).c_str(), "rb");
        ASSERT_NE(source, nullptr);
        // At most 4096 bytes are read, and resize shrinks the vector to fread's count so short
        // fixtures carry no zero padding.
        std::vector<unsigned char> original(4096);
        original.resize(fread(original.data(), 1, original.size(), source));
        fclose(source);
        // The extension, dot included, is what DecodeImage receives to choose a decoder.
        const std::string name = file, extension = name.substr(name.rfind('.'));

        for (int round = 0; round < 300; round++) {
            std::vector<unsigned char> bytes = original;
            // Rounds 0 to 99 cut the file to round percent of its length, from empty up to 99%;
            // rounds 100 to 299 overwrite one to four random bytes.
            if (round < 100) {
                bytes.resize(bytes.size()*round/100);
            } else {
                const int changes = 1 + (int)(next() % 4);
                for (int c = 0; c < changes; c++) bytes[next() % bytes.size()] = (unsigned char)next();
            }
            // supported is an out parameter; its value is not checked here, only that decoding
            // returns.
            bool supported = true;
            Image image = DecodeImage(extension, bytes.data(), bytes.size(), supported);
            // Any image that decodes must report positive dimensions and convert to colours, which
            // ties its buffer to its stated size and format.
            if (image.data != nullptr) {
                EXPECT_GT(image.width, 0);
                EXPECT_GT(image.height, 0);
                testing::internal::CaptureStdout();
                Color *colours = LoadImageColors(image);
                testing::internal::GetCapturedStdout();
                EXPECT_NE(colours, nullptr);
                UnloadImageColors(colours);
                UnloadImage(image);
            }
        }
    }
}
