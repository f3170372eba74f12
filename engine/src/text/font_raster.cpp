// TrueType and OpenType outlines to a glyph atlas: FreeType renders each glyph's coverage,
// stb_rect_pack packs the padded boxes into the smallest power-of-two square that holds them.

#include "engine.h"
#include "text/font.h"
#include "textures/image.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <stb_rect_pack.h>

#include <cmath>
#include <cstring>
#include <vector>

static constexpr int MAX_ATLAS_SIDE = 4096;
static constexpr int MAX_FONT_SIZE = 1024;

namespace {

struct GlyphBitmap {
    int width = 0, height = 0;
    std::vector<unsigned char> coverage;
};

} // namespace

// A damaged font may claim glyph boxes thousands of pixels wide; rendering them would take
// seconds and hundreds of megabytes, so a glyph over 16 times the font's size is refused first.
static bool OutlineFits(const FT_Glyph_Metrics &metrics, int fontSize)
{
    const FT_Pos limit = (FT_Pos)16*fontSize*64;
    return metrics.width >= 0 && metrics.height >= 0 && metrics.width <= limit && metrics.height <= limit;
}

static int NextPowerOfTwo(double value)
{
    int side = 1;
    while (side < value && side < MAX_ATLAS_SIDE) side *= 2;
    return side;
}

bool RasterizeFont(const unsigned char *bytes, size_t size, int fontSize, int firstCodepoint, int count,
                   int padding, FontAtlas &atlas)
{
    if (count <= 0) return false;
    std::vector<int> codepoints((size_t)count);
    for (int i = 0; i < count; i++) codepoints[(size_t)i] = firstCodepoint + i;
    return RasterizeFont(bytes, size, fontSize, codepoints, padding, atlas);
}

bool RasterizeFont(const unsigned char *bytes, size_t size, int fontSize, const std::vector<int> &codepoints,
                   int padding, FontAtlas &atlas)
{
    const int count = (int)codepoints.size();
    if (bytes == nullptr || size == 0 || fontSize <= 0 || fontSize > MAX_FONT_SIZE || count <= 0) return false;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face = nullptr;
    bool ok = FT_New_Memory_Face(library, bytes, (FT_Long)size, 0, &face) == 0 && FT_IS_SCALABLE(face);

    // Scale so that ascender minus descender spans fontSize pixels, with the pen's top at
    // the ascender line.
    if (ok) {
        FT_Size_RequestRec request = {};
        request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
        request.height = (FT_Long)fontSize*64;
        ok = FT_Request_Size(face, &request) == 0;
    }
    std::vector<GlyphBitmap> bitmaps;
    if (ok) {
        const int ascent = (int)(face->size->metrics.ascender/64);
        atlas.chars.assign((size_t)count, CharInfo{});
        bitmaps.resize((size_t)count);
        for (int i = 0; i < count && ok; i++) {
            const int codepoint = codepoints[(size_t)i];
            CharInfo &glyph = atlas.chars[(size_t)i];
            glyph.value = codepoint;
            const FT_GlyphSlot slot = face->glyph;
            if (FT_Load_Char(face, (FT_ULong)codepoint, FT_LOAD_NO_BITMAP) != 0 ||
                !OutlineFits(slot->metrics, fontSize) || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
                ok = false;
                break;
            }
            glyph.advanceX = (int)(slot->advance.x/64);
            glyph.offsetX = slot->bitmap_left;
            glyph.offsetY = ascent - slot->bitmap_top;
            GlyphBitmap &bitmap = bitmaps[(size_t)i];
            if (codepoint == ' ') {
                // The space is a blank box as wide as its advance and as tall as the font; a
                // damaged font may claim any advance, which no atlas could hold.
                if (glyph.advanceX < 0 || glyph.advanceX > 16*fontSize) {
                    ok = false;
                    break;
                }
                bitmap.width = glyph.advanceX;
                bitmap.height = fontSize;
                bitmap.coverage.assign((size_t)bitmap.width*bitmap.height, 0);
                continue;
            }
            const FT_Bitmap &source = slot->bitmap;
            if (source.pixel_mode != FT_PIXEL_MODE_GRAY && source.rows*source.width != 0) {
                ok = false;
                break;
            }
            bitmap.width = (int)source.width;
            bitmap.height = (int)source.rows;
            if (bitmap.width > MAX_FONT_SIZE*4 || bitmap.height > MAX_FONT_SIZE*4) {
                ok = false;
                break;
            }
            bitmap.coverage.resize((size_t)bitmap.width*bitmap.height);
            // A damaged font may give a glyph rows but no width: there is nothing to copy
            if (bitmap.coverage.empty()) continue;
            for (int y = 0; y < bitmap.height; y++)
                memcpy(&bitmap.coverage[(size_t)y*bitmap.width], source.buffer + (ptrdiff_t)y*source.pitch, (size_t)bitmap.width);
        }
    }
    if (face != nullptr) FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (!ok) return false;

    // Pack the padded boxes, growing the square atlas until everything fits.
    double area = 0;
    for (const GlyphBitmap &b : bitmaps) area += (double)(b.width + 2*padding)*(b.height + 2*padding);
    int side = NextPowerOfTwo(std::sqrt(area)*1.3);
    std::vector<stbrp_rect> boxes((size_t)count);
    for (;;) {
        for (int i = 0; i < count; i++) {
            boxes[(size_t)i] = {};
            boxes[(size_t)i].id = i;
            boxes[(size_t)i].w = bitmaps[(size_t)i].width + 2*padding;
            boxes[(size_t)i].h = bitmaps[(size_t)i].height + 2*padding;
        }
        std::vector<stbrp_node> nodes((size_t)side);
        stbrp_context context;
        stbrp_init_target(&context, side, side, nodes.data(), side);
        if (stbrp_pack_rects(&context, boxes.data(), count)) break;
        if (side >= MAX_ATLAS_SIDE) return false;
        side *= 2;
    }

    const size_t pixelCount = (size_t)side*side;
    unsigned char *pixels = (unsigned char *)AllocImagePixels(pixelCount*2);
    for (size_t i = 0; i < pixelCount; i++) {
        pixels[2*i] = 255;
        pixels[2*i + 1] = 0;
    }
    atlas.recs.assign((size_t)count, Rectangle{});
    for (int i = 0; i < count; i++) {
        const GlyphBitmap &bitmap = bitmaps[(size_t)i];
        const int x0 = boxes[(size_t)i].x + padding, y0 = boxes[(size_t)i].y + padding;
        atlas.recs[(size_t)i] = { (float)x0, (float)y0, (float)bitmap.width, (float)bitmap.height };
        for (int y = 0; y < bitmap.height; y++)
            for (int x = 0; x < bitmap.width; x++)
                pixels[(((size_t)(y0 + y))*side + (size_t)(x0 + x))*2 + 1] = bitmap.coverage[(size_t)y*bitmap.width + x];
    }
    atlas.image = { pixels, side, side, 1, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA };
    atlas.baseSize = fontSize;
    atlas.padding = padding;
    return true;
}
