// Font loading without a window: FreeType rasterising and atlas packing, BMFont parsing,
// image-font scanning, and the clamp that keeps drawing inside a font's real glyph tables.

#include "engine.h"
#include "core/files.h"
#include "text/font.h"
#include "textures/image.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <string>
#include <vector>

namespace {

const char *DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::vector<unsigned char> ReadQuietly(const std::string &path)
{
    std::vector<unsigned char> bytes;
    testing::internal::CaptureStdout();
    LoadFileData(path.c_str(), bytes);
    testing::internal::GetCapturedStdout();
    return bytes;
}

// The process's largest resident size so far.
long PeakResidentKilobytes()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool Overlap(const Rectangle &a, const Rectangle &b, float gap)
{
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap &&
           a.y < b.y + b.height + gap && b.y < a.y + a.height + gap;
}

} // namespace

TEST(FontRaster, PacksTheAsciiGlyphsWithPadding)
{
    std::vector<unsigned char> bytes = ReadQuietly(DEJAVU);
    ASSERT_FALSE(bytes.empty()) << "fonts-dejavu-core provides " << DEJAVU;
    FontAtlas atlas;
    ASSERT_TRUE(RasterizeFont(bytes.data(), bytes.size(), 32, 32, 95, 4, atlas));
    EXPECT_EQ(atlas.baseSize, 32);
    EXPECT_EQ(atlas.padding, 4);
    ASSERT_EQ(atlas.recs.size(), 95u);
    ASSERT_EQ(atlas.chars.size(), 95u);
    EXPECT_EQ(atlas.image.format, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA);
    EXPECT_EQ(atlas.image.width, atlas.image.height);
    EXPECT_EQ(atlas.image.width & (atlas.image.width - 1), 0) << "power of two";

    // The space is a blank box as wide as its advance and as tall as the font.
    EXPECT_EQ(atlas.chars[0].value, 32);
    EXPECT_EQ(atlas.recs[0].width, (float)atlas.chars[0].advanceX);
    EXPECT_EQ(atlas.recs[0].height, 32.0f);

    const int side = atlas.image.width;
    for (size_t i = 0; i < atlas.recs.size(); i++) {
        const Rectangle &r = atlas.recs[i];
        EXPECT_EQ(atlas.chars[i].value, 32 + (int)i);
        EXPECT_GE(r.x, 4.0f);
        EXPECT_GE(r.y, 4.0f);
        EXPECT_LE(r.x + r.width + 4, (float)side);
        EXPECT_LE(r.y + r.height + 4, (float)side);
        for (size_t j = i + 1; j < atlas.recs.size(); j++)
            EXPECT_FALSE(Overlap(r, atlas.recs[j], 7.0f)) << "glyphs " << i << " and " << j;
    }

    // 'A' (index 33) is drawn: some coverage inside its box, none in the padding around it.
    const Rectangle &a = atlas.recs[33];
    const unsigned char *pixels = (const unsigned char *)atlas.image.data;
    int covered = 0;
    for (int y = (int)a.y; y < (int)(a.y + a.height); y++)
        for (int x = (int)a.x; x < (int)(a.x + a.width); x++) covered += pixels[((size_t)y*side + x)*2 + 1] > 0;
    EXPECT_GT(covered, 20);
    EXPECT_EQ(pixels[(((size_t)a.y - 2)*side + (size_t)a.x)*2 + 1], 0);
    EXPECT_GT(atlas.chars[33].advanceX, 10);
    EXPECT_GE(atlas.chars[33].offsetY, 0);
    UnloadImage(atlas.image);

    FontAtlas larger;
    ASSERT_TRUE(RasterizeFont(bytes.data(), bytes.size(), 64, 32, 95, 4, larger));
    EXPECT_GT(larger.recs[33].height, a.height*1.7f);
    UnloadImage(larger.image);
}

TEST(FontRaster, TrueTypeAndCffOutlinesGiveTheSameGlyphs)
{
    // The same three glyphs of DejaVu Sans ("A", "b", "1") as TrueType and as CFF (OpenType) outlines.
    float widths[2] = {};
    const char *files[] = { "subset.ttf", "subset.otf" };
    for (int f = 0; f < 2; f++) {
        SCOPED_TRACE(files[f]);
        std::vector<unsigned char> bytes = ReadQuietly(std::string(FIXTURES_DIR) + "/fonts/" + files[f]);
        FontAtlas atlas;
        ASSERT_TRUE(RasterizeFont(bytes.data(), bytes.size(), 32, 32, 95, 4, atlas));
        const Rectangle &a = atlas.recs[33];
        const unsigned char *pixels = (const unsigned char *)atlas.image.data;
        int covered = 0;
        for (int y = (int)a.y; y < (int)(a.y + a.height); y++)
            for (int x = (int)a.x; x < (int)(a.x + a.width); x++) covered += pixels[((size_t)y*atlas.image.width + x)*2 + 1] > 0;
        EXPECT_GT(covered, 100);
        widths[f] = a.width;
        UnloadImage(atlas.image);
    }
    EXPECT_NEAR(widths[0], widths[1], 1.0f);
}

TEST(FontRaster, RefusesWhatIsNotAFont)
{
    std::vector<unsigned char> png = ReadQuietly(std::string(FIXTURES_DIR) + "/images/rgba_2x3.png");
    FontAtlas atlas;
    EXPECT_FALSE(RasterizeFont(png.data(), png.size(), 32, 32, 95, 4, atlas));
    std::vector<unsigned char> font = ReadQuietly(DEJAVU);
    font.resize(font.size()/10);                        // truncated
    EXPECT_FALSE(RasterizeFont(font.data(), font.size(), 32, 32, 95, 4, atlas));
    EXPECT_FALSE(RasterizeFont(nullptr, 0, 32, 32, 95, 4, atlas));
    // A damaged font whose space advances by billions of pixels (found by the font fuzz target).
    std::vector<unsigned char> huge = ReadQuietly(std::string(FIXTURES_DIR) + "/fonts/huge_space_advance.ttf");
    ASSERT_FALSE(huge.empty());
    EXPECT_FALSE(RasterizeFont(huge.data(), huge.size(), 32, 32, 95, 4, atlas));
}

TEST(FontRaster, GlyphsClaimingHugeBoxesAreRefusedBeforeRendering)
{
    // Found by the font fuzz target: an 800-byte damaged font whose glyphs claim boxes thousands
    // of pixels wide. Rendering them before refusing the font took seconds and over 200 MB.
    std::vector<unsigned char> font = ReadQuietly(std::string(FIXTURES_DIR) + "/fonts/huge_glyphs.ttf");
    ASSERT_FALSE(font.empty());
    FontAtlas atlas;
    const long before = PeakResidentKilobytes();
    EXPECT_FALSE(RasterizeFont(font.data(), font.size(), 32, 32, 95, 4, atlas));
    EXPECT_LT(PeakResidentKilobytes() - before, 64L * 1024) << "kilobytes of peak memory added";
}

TEST(FontRaster, GlyphWithRowsButNoWidthIsSafe)
{
    // Found by the font fuzz target: a damaged font whose glyph bitmap has rows and no width.
    std::vector<unsigned char> font = ReadQuietly(std::string(FIXTURES_DIR) + "/fonts/zero_width_glyph.ttf");
    ASSERT_FALSE(font.empty());
    FontAtlas atlas;
    if (RasterizeFont(font.data(), font.size(), 32, 32, 95, 4, atlas)) UnloadImage(atlas.image);
}

TEST(BMFont, ParsesTheDescription)
{
    std::string text;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(LoadFileText((std::string(FIXTURES_DIR) + "/fonts/tiny.fnt").c_str(), text));
    testing::internal::GetCapturedStdout();
    BMFontDescription description;
    ASSERT_TRUE(ParseBMFont(text, description));
    EXPECT_EQ(description.lineHeight, 8);
    EXPECT_EQ(description.pageFile, "tiny_page.png");
    ASSERT_EQ(description.chars.size(), 2u);
    EXPECT_EQ(description.chars[1].value, 66);
    EXPECT_EQ(description.recs[1].x, 6.0f);
    EXPECT_EQ(description.recs[1].width, 2.0f);
    EXPECT_EQ(description.chars[1].offsetY, 1);
    EXPECT_EQ(description.chars[1].advanceX, 3);

    // More declared glyphs than lines: only the real ones. Broken lines: refused.
    BMFontDescription fewer;
    std::string more = text;
    more.replace(more.find("count=2"), 7, "count=50");
    ASSERT_TRUE(ParseBMFont(more, fewer));
    EXPECT_EQ(fewer.chars.size(), 2u);
    BMFontDescription broken;
    EXPECT_FALSE(ParseBMFont("common lineHeight=8\npage id=0 file=\"a.png\"\nchars count=1\nchar id=65 x=zz\n", broken));
    BMFontDescription empty;
    EXPECT_FALSE(ParseBMFont("", empty));
}

TEST(ImageFont, FindsGlyphsBetweenKeyPixels)
{
    testing::internal::CaptureStdout();
    Image image = LoadImage((std::string(FIXTURES_DIR) + "/fonts/image_font.png").c_str());
    testing::internal::GetCapturedStdout();
    ASSERT_NE(image.data, nullptr);
    Color *pixels = LoadImageColors(image);
    std::vector<Rectangle> recs = ScanImageFont(pixels, image.width, image.height, Color{ 255, 0, 255, 255 }, 256);
    ASSERT_EQ(recs.size(), 3u);
    const float expected[3][4] = { { 2, 1, 3, 5 }, { 7, 1, 2, 5 }, { 11, 1, 1, 5 } };
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(recs[i].x, expected[i][0]);
        EXPECT_EQ(recs[i].y, expected[i][1]);
        EXPECT_EQ(recs[i].width, expected[i][2]);
        EXPECT_EQ(recs[i].height, expected[i][3]);
    }
    EXPECT_EQ(ScanImageFont(pixels, image.width, image.height, Color{ 255, 0, 255, 255 }, 2).size(), 2u);
    // An image that is all key colour has no glyphs.
    std::vector<Color> allKey(16, Color{ 255, 0, 255, 255 });
    EXPECT_TRUE(ScanImageFont(allKey.data(), 4, 4, Color{ 255, 0, 255, 255 }, 256).empty());
    UnloadImageColors(pixels);
    UnloadImage(image);
}

TEST(FontTables, DrawingNeverReadsBeyondTheRealGlyphCount)
{
    static Rectangle recs[3] = { { 0, 0, 1, 1 }, { 1, 0, 1, 1 }, { 2, 0, 1, 1 } };
    static CharInfo chars[3] = {};
    chars[0].value = 'a';
    chars[1].value = '?';
    chars[2].value = 'c';
    Font font = {};
    font.baseSize = 10;
    font.charsCount = 3;
    font.recs = recs;
    font.chars = chars;
    RegisterFontTables(font);

    GlyphSet set;
    font.charsCount = 1000;                             // a script's chars_count= cannot widen the table
    ASSERT_TRUE(ResolveFont(font, set));
    EXPECT_EQ(set.count, 3);
    font.charsCount = 2;
    ASSERT_TRUE(ResolveFont(font, set));
    EXPECT_EQ(set.count, 2);
    font.charsCount = -5;
    EXPECT_FALSE(ResolveFont(font, set));
    font.charsCount = 3;
    font.baseSize = 0;                                  // nothing to scale from
    EXPECT_FALSE(ResolveFont(font, set));

    // A record with no registered tables never has its pointers read (no window: no built-in font).
    Font madeUp = {};
    madeUp.baseSize = 10;
    madeUp.charsCount = 95;
    EXPECT_FALSE(ResolveFont(madeUp, set));
}

TEST(FontTables, MissingGlyphFallback)
{
    std::vector<CharInfo> chars(95);
    for (int i = 0; i < 95; i++) chars[i].value = 32 + i;
    GlyphSet set;
    set.chars = chars.data();
    set.count = 95;
    EXPECT_EQ(GetGlyphIndexIn(set, 'A'), 33);
    EXPECT_EQ(GetGlyphIndexIn(set, 0x20AC), 63);        // index 63: the underscore
    EXPECT_EQ(GetGlyphIndexIn(set, '\t'), 63);

    set.count = 40;                                     // too few for index 63: '?' (index 31)
    EXPECT_EQ(GetGlyphIndexIn(set, 0x20AC), 31);
    set.count = 20;                                     // no '?' either: the first glyph
    EXPECT_EQ(GetGlyphIndexIn(set, 0x20AC), 0);
    set.count = 0;
    EXPECT_EQ(GetGlyphIndexIn(set, 'A'), -1);
}

TEST(Utf8, DecodesAndReportsBrokenBytes)
{
    struct Case { const char *text; int codepoint; int bytes; };
    const Case cases[] = {
        { "A", 'A', 1 },
        { "\xC3\xA9", 0xE9, 2 },
        { "\xE2\x82\xAC", 0x20AC, 3 },
        { "\xF0\x9F\x98\x80", 0x1F600, 4 },
        { "\xC0\xAF", '?', 1 },                     // overlong
        { "\xC3", '?', 2 },                         // cut short at the end of the text
        { "\xE2\x82" "A", '?', 3 },
        { "\xED\xA0\x80", '?', 2 },                 // surrogate
        { "\xF5\x80\x80\x80", '?', 1 },
        { "\x80", '?', 1 },
        { "\xF4\x90\x80\x80", '?', 2 },             // above U+10FFFF
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        int bytes = 0;
        EXPECT_EQ(GetNextCodepoint(c.text, &bytes), c.codepoint);
        EXPECT_EQ(bytes, c.bytes);
    }
}

TEST(FontRaster, DamagedFontsAndDescriptionsNeverCrash)
{
    std::vector<unsigned char> original = ReadQuietly(DEJAVU);
    ASSERT_FALSE(original.empty());
    uint32_t seed = 777;
    auto next = [&seed]() { seed = seed*1664525u + 1013904223u; return seed >> 8; };
    for (int round = 0; round < 12; round++) {
        std::vector<unsigned char> bytes = original;
        // Damage the tables at the front of the file, where the glyph offsets and counts live.
        for (int c = 0; c < 8; c++) bytes[next() % 4096] = (unsigned char)next();
        FontAtlas atlas;
        if (RasterizeFont(bytes.data(), bytes.size(), 32, 32, 95, 4, atlas)) UnloadImage(atlas.image);
    }

    std::string text;
    testing::internal::CaptureStdout();
    LoadFileText((std::string(FIXTURES_DIR) + "/fonts/tiny.fnt").c_str(), text);
    testing::internal::GetCapturedStdout();
    for (int round = 0; round < 500; round++) {
        std::string damaged = text;
        for (int c = 0; c < 3; c++) damaged[next() % damaged.size()] = (char)(next() % 128);
        BMFontDescription description;
        ParseBMFont(damaged.substr(0, next() % (damaged.size() + 1)), description);
    }
}
