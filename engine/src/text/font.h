// Engine-internal font helpers: the built-in font, the table of loaded glyph sets, and the
// pure parts of font loading (rasterising, BMFont parsing, image-font scanning) that tests
// call without a window.
#pragma once

#include "engine.h"

#include <string>
#include <vector>

// The built-in font's texture is made when a GL context exists; GetFontDefault does it on
// first use. UnloadFontDefault releases the texture (before the context goes away); the glyph
// tables stay, since copies of the font may still point at them.
void LoadFontDefault(void);
void UnloadFontDefault(void);

// Glyph tables the engine made, with their real glyph count. Drawing finds a font's tables
// here by its glyph table pointer and never reads more glyphs than they hold.
struct GlyphSet {
    const Rectangle *recs = nullptr;
    const CharInfo *chars = nullptr;
    int count = 0;
    Texture2D texture = {};
    int baseSize = 0;
    int padding = 0;
};
void RegisterFontTables(const Font &font);
void ForgetFontTables(const CharInfo *chars);
// The font's tables stay known but hold no glyphs: its records draw nothing (UnloadFont).
void EmptyFontTables(const CharInfo *chars);
// Frees the glyph tables of every font LoadFont made (their textures go with the textures).
void ReleaseLoadedFonts(void);
// The glyph set to draw `font` with: its own tables clamped to their real size, or the
// built-in font's for a font without registered tables. False when there is nothing to draw with.
bool ResolveFont(const Font &font, GlyphSet &set);
// Index of the glyph for `codepoint`; a missing one falls back to index 63 as stock fonts do
// (the underscore when the table starts at the space), else to '?', else to glyph 0; -1 for an
// empty set.
int GetGlyphIndexIn(const GlyphSet &set, int codepoint);
// How far the pen moves after glyph `index`, at the set's base size, without spacing.
float GlyphAdvance(const GlyphSet &set, int index);

// Next code point of UTF-8 text and the bytes it took; '?' for invalid input. Never reads
// past a NUL.
int GetNextCodepoint(const char *text, int *bytesProcessed);

// A glyph atlas made on the CPU: a GRAY_ALPHA image (or RGBA for image fonts), unpadded glyph
// rectangles and metrics.
struct FontAtlas {
    Image image = {};                   // registered pixels; the caller releases them
    std::vector<Rectangle> recs;
    std::vector<CharInfo> chars;
    int baseSize = 0;
    int padding = 0;
};

// TrueType/OpenType outlines through FreeType at `fontSize` pixels for `count` code points from
// `firstCodepoint`, packed with `padding` pixels around each glyph.
bool RasterizeFont(const unsigned char *bytes, size_t size, int fontSize, int firstCodepoint, int count,
                   int padding, FontAtlas &atlas);
// The same for the given code points, in their order (one a font lacks gets its missing glyph).
bool RasterizeFont(const unsigned char *bytes, size_t size, int fontSize, const std::vector<int> &codepoints,
                   int padding, FontAtlas &atlas);

// AngelCode BMFont text descriptions.
struct BMFontDescription {
    int lineHeight = 0;
    std::string pageFile;
    std::vector<Rectangle> recs;
    std::vector<CharInfo> chars;
};
bool ParseBMFont(const std::string &text, BMFontDescription &description);

// Glyph boxes of an image font whose glyphs are separated by `key` pixels, at most `maxGlyphs`.
std::vector<Rectangle> ScanImageFont(const Color *pixels, int width, int height, Color key, int maxGlyphs);
