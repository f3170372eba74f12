// Text drawing: UTF-8 decoding, glyph lookup, DrawTextEx, DrawText and DrawFPS, and the table
// of glyph sets the engine made.

#include "engine.h"
#include "base/handles.h"
#include "base/colours.h"
#include "text/font.h"
#include "numeric/saturate.h"

#include <cstdio>

namespace {

struct Tables {
    const Rectangle *recs;
    int count;
};

} // namespace

// Keyed by the glyph records' address, which a font record carries. Glyph tables are freed only
// once the script that held their records has ended (ReleaseLoadedFonts), so an address never
// comes back for other tables while a record could still name it. Script thread only.
static HandleTable<Tables, const CharInfo *> fontTables;

void RegisterFontTables(const Font &font)
{
    if (font.chars == nullptr || font.recs == nullptr || font.charsCount <= 0) return;
    fontTables.Adopt(font.chars, Tables{ font.recs, font.charsCount });
}

void ForgetFontTables(const CharInfo *chars)
{
    fontTables.Remove(chars);
}

void EmptyFontTables(const CharInfo *chars)
{
    Tables *tables = fontTables.Find(chars);
    if (tables != nullptr) tables->count = 0;
}

bool ResolveFont(const Font &font, GlyphSet &set)
{
    const Font builtIn = GetFontDefault();
    const Tables *tables = fontTables.Find(font.chars);
    if (tables == nullptr) {
        // A record without tables of its own (Font.new) draws with the built-in font.
        if (builtIn.texture.id == 0) return false;
        set = { builtIn.recs, builtIn.chars, builtIn.charsCount, builtIn.texture, builtIn.baseSize, builtIn.charsPadding };
        return true;
    }
    set.recs = tables->recs;
    set.chars = font.chars;
    set.count = font.charsCount < 0 ? 0 : font.charsCount > tables->count ? tables->count : font.charsCount;
    // Copies of the built-in font (a failed load_font) follow its current texture.
    set.texture = font.chars == builtIn.chars && builtIn.chars != nullptr ? builtIn.texture : font.texture;
    set.baseSize = font.baseSize;
    set.padding = font.charsPadding;
    return set.count > 0 && set.baseSize > 0;
}

int GetGlyphIndexIn(const GlyphSet &set, int codepoint)
{
    if (set.count <= 0) return -1;
    int question = -1;
    for (int i = 0; i < set.count; i++) {
        if (set.chars[i].value == codepoint) return i;
        if (set.chars[i].value == '?' && question < 0) question = i;
    }
    if (set.count > 63) return 63;
    return question >= 0 ? question : 0;
}

int GetNextCodepoint(const char *text, int *bytesProcessed)
{
    const unsigned char *s = (const unsigned char *)text;
    auto continuation = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    *bytesProcessed = 1;
    const unsigned char lead = s[0];
    if (lead < 0x80) return lead;

    if (lead >= 0xC0 && lead <= 0xDF) {
        if (!continuation(s[1])) { *bytesProcessed = 2; return '?'; }
        if (lead < 0xC2) return '?';                                    // overlong
        *bytesProcessed = 2;
        return (lead & 0x1F) << 6 | (s[1] & 0x3F);
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(s[1])) { *bytesProcessed = 2; return '?'; }
        if (!continuation(s[2])) { *bytesProcessed = 3; return '?'; }
        if ((lead == 0xE0 && s[1] < 0xA0) || (lead == 0xED && s[1] > 0x9F)) { *bytesProcessed = 2; return '?'; }
        *bytesProcessed = 3;
        return (lead & 0x0F) << 12 | (s[1] & 0x3F) << 6 | (s[2] & 0x3F);
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(s[1])) { *bytesProcessed = 2; return '?'; }
        if (!continuation(s[2])) { *bytesProcessed = 3; return '?'; }
        if (!continuation(s[3])) { *bytesProcessed = 4; return '?'; }
        if ((lead == 0xF0 && s[1] < 0x90) || (lead == 0xF4 && s[1] > 0x8F)) { *bytesProcessed = 2; return '?'; }
        *bytesProcessed = 4;
        return (lead & 0x07) << 18 | (s[1] & 0x3F) << 12 | (s[2] & 0x3F) << 6 | (s[3] & 0x3F);
    }
    return '?';                                                         // stray continuation, F5..FF
}

float GlyphAdvance(const GlyphSet &set, int index)
{
    const int advance = set.chars[index].advanceX;
    return advance != 0 ? (float)advance : set.recs[index].width;
}

int GetGlyphIndex(Font font, int codepoint)
{
    GlyphSet set;
    if (!ResolveFont(font, set)) return 0;
    const int index = GetGlyphIndexIn(set, codepoint);
    return index < 0 ? 0 : index;
}

// One glyph with its padding, scaled from the set's base size to `fontSize`.
static void DrawGlyph(const GlyphSet &set, int index, Vector2 position, float fontSize, Color tint)
{
    const float scale = fontSize/(float)set.baseSize;
    const float padding = (float)set.padding;
    const Rectangle &rec = set.recs[index];
    const CharInfo &glyph = set.chars[index];
    const Rectangle source = { rec.x - padding, rec.y - padding, rec.width + 2*padding, rec.height + 2*padding };
    const Rectangle dest = { position.x + glyph.offsetX*scale - padding*scale,
                             position.y + glyph.offsetY*scale - padding*scale,
                             (rec.width + 2*padding)*scale, (rec.height + 2*padding)*scale };
    DrawTexturePro(set.texture, source, dest, Vector2{ 0, 0 }, 0.0f, tint);
}

void DrawTextEx(Font font, const char *text, Vector2 position, float fontSize, float spacing, Color tint)
{
    GlyphSet set;
    if (text == nullptr || !ResolveFont(font, set)) return;
    const float scale = fontSize/(float)set.baseSize;

    float offsetX = 0.0f;
    int offsetY = 0;                    // whole pixels per line, as the stock library steps
    for (size_t i = 0; text[i] != '\0';) {
        int bytes = 0;
        const int codepoint = GetNextCodepoint(text + i, &bytes);
        i += codepoint == '?' ? 1 : (size_t)bytes;   // each byte of a broken sequence shows as '?'

        if (codepoint == '\n') {
            offsetY = SaturateToInt((int64_t)offsetY + SaturateToInt((double)(set.baseSize + set.baseSize/2)*scale));
            offsetX = 0.0f;
            continue;
        }
        const int index = GetGlyphIndexIn(set, codepoint);
        if (index < 0) continue;
        if (codepoint != ' ' && codepoint != '\t')
            DrawGlyph(set, index, Vector2{ position.x + offsetX, position.y + (float)offsetY }, fontSize, tint);
        offsetX += GlyphAdvance(set, index)*scale + spacing;
    }
}

void DrawTextCodepoint(Font font, int codepoint, Vector2 position, float fontSize, Color tint)
{
    GlyphSet set;
    if (!ResolveFont(font, set)) return;
    const int index = GetGlyphIndexIn(set, codepoint);
    if (index >= 0) DrawGlyph(set, index, position, fontSize, tint);
}

// The size DrawTextEx gives the text: the widest line's advances and the spacing between its
// glyphs, by the lines' height (a line break adds one and a half base sizes). Text without
// glyphs measures 0 wide.
Vector2 MeasureTextEx(Font font, const char *text, float fontSize, float spacing)
{
    GlyphSet set;
    if (text == nullptr || !ResolveFont(font, set)) return Vector2{ 0.0f, 0.0f };
    const float scale = fontSize/(float)set.baseSize;

    float lineWidth = 0.0f, widest = 0.0f;
    int lineGlyphs = 0, mostGlyphs = 0;
    float height = (float)set.baseSize;
    for (size_t i = 0; text[i] != '\0';) {
        int bytes = 0;
        const int codepoint = GetNextCodepoint(text + i, &bytes);
        i += codepoint == '?' ? 1 : (size_t)bytes;
        if (codepoint == '\n') {
            widest = lineWidth > widest ? lineWidth : widest;
            lineWidth = 0.0f;
            lineGlyphs = 0;
            height += (float)set.baseSize*1.5f;
            continue;
        }
        const int index = GetGlyphIndexIn(set, codepoint);
        if (index < 0) continue;
        lineWidth += GlyphAdvance(set, index);
        lineGlyphs++;
        mostGlyphs = lineGlyphs > mostGlyphs ? lineGlyphs : mostGlyphs;
    }
    widest = lineWidth > widest ? lineWidth : widest;
    const float gaps = mostGlyphs > 0 ? (float)(mostGlyphs - 1) : 0.0f;
    return Vector2{ widest*scale + gaps*spacing, height*scale };
}

int MeasureText(const char *text, int fontSize)
{
    const Font font = GetFontDefault();
    if (font.texture.id == 0) return 0;
    if (fontSize < 10) fontSize = 10;
    return (int)MeasureTextEx(font, text, (float)fontSize, (float)(fontSize/10)).x;
}

void DrawText(const char *text, int posX, int posY, int fontSize, Color color)
{
    const Font font = GetFontDefault();
    if (font.texture.id == 0) return;
    if (fontSize < 10) fontSize = 10;
    DrawTextEx(font, text, Vector2{ (float)posX, (float)posY }, (float)fontSize, (float)(fontSize/10), color);
}

void DrawFPS(int posX, int posY)
{
    const int fps = GetFPS();
    Color colour = COLOUR_LIME;
    if (fps < 15) colour = COLOUR_RED;
    else if (fps < 30) colour = COLOUR_ORANGE;
    char text[32];
    snprintf(text, sizeof text, "%2i FPS", fps);
    DrawText(text, posX, posY, 20, colour);
}
