// The built-in font: our own proportional 10-pixel design (font_default.txt) of printable ASCII
// and Latin-1, laid out in a 128x128 grey+alpha atlas with one pixel between glyphs. White glyphs, coverage in alpha.

#include "engine.h"
#include "render/render.h"
#include "text/font.h"
#include "text/font_default_data.h"
#include "textures/image.h"
#include "textures/texture.h"

#include <cstring>

static constexpr int ATLAS_SIDE = 128;

static Font defaultFont = {};           // texture id 0 until a GL context exists
static Rectangle *defaultRecs = nullptr;       // made once, kept for the whole process
static CharInfo *defaultChars = nullptr;

// Glyph rectangles and metrics; every advance is 0, so the glyph width is the advance.
static void BuildTables()
{
    if (defaultChars != nullptr) return;
    defaultRecs = new Rectangle[FONT_DEFAULT_COUNT];
    defaultChars = new CharInfo[FONT_DEFAULT_COUNT]();
    int x = 1, y = 1;
    for (int i = 0; i < FONT_DEFAULT_COUNT; i++) {
        const int width = FONT_DEFAULT_WIDTHS[i];
        if (x + width + 1 >= ATLAS_SIDE) {
            x = 1;
            y += FONT_DEFAULT_HEIGHT + 1;
        }
        defaultRecs[i] = { (float)x, (float)y, (float)width, (float)FONT_DEFAULT_HEIGHT };
        defaultChars[i].value = FONT_DEFAULT_CODEPOINTS[i];
        x += width + 1;
    }
    defaultFont.baseSize = FONT_DEFAULT_HEIGHT;
    defaultFont.charsCount = FONT_DEFAULT_COUNT;
    defaultFont.charsPadding = 0;
    defaultFont.recs = defaultRecs;
    defaultFont.chars = defaultChars;
    RegisterFontTables(defaultFont);
}

void LoadFontDefault(void)
{
    BuildTables();
    if (RenderIsTexture(defaultFont.texture.id) || !RenderIsReady()) return;

    const size_t size = (size_t)ATLAS_SIDE*ATLAS_SIDE*2;
    unsigned char *pixels = (unsigned char *)AllocImagePixels(size);
    for (size_t i = 0; i < size; i += 2) {
        pixels[i] = 255;
        pixels[i + 1] = 0;
    }
    for (int i = 0; i < FONT_DEFAULT_COUNT; i++) {
        const Rectangle &rec = defaultRecs[i];
        for (int row = 0; row < FONT_DEFAULT_HEIGHT; row++)
            for (int column = 0; column < FONT_DEFAULT_WIDTHS[i]; column++)
                if (FONT_DEFAULT_ROWS[i][row] & (1u << column))
                    pixels[(((size_t)rec.y + row)*ATLAS_SIDE + (size_t)rec.x + column)*2 + 1] = 255;
    }
    Image atlas = { pixels, ATLAS_SIDE, ATLAS_SIDE, 1, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA };
    defaultFont.texture = LoadEngineTexture(atlas);
    UnloadImage(atlas);
    if (defaultFont.texture.id != 0) TraceLog(LOG_INFO, "FONT: Default font loaded successfully");
}

void UnloadFontDefault(void)
{
    UnloadEngineTexture(defaultFont.texture);
    defaultFont.texture = Texture2D{};
}

Font GetFontDefault(void)
{
    // A texture of a window closed since (or never made) is made again in the current context.
    if (!IsTextureLive(defaultFont.texture.id) || !RenderIsTexture(defaultFont.texture.id)) {
        defaultFont.texture = Texture2D{};
        if (RenderIsReady()) LoadFontDefault();
    }
    return defaultFont.texture.id != 0 ? defaultFont : Font{};
}
