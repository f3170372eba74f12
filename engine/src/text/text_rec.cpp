// Text inside a rectangle: DrawTextRec and DrawTextRecEx. Lines break at '\n' and before a
// glyph that would reach the box's right edge; with word wrap, at the last space or tab before
// that glyph instead (a word longer than the box still breaks inside it). Drawing stops at the
// first line that would reach below the box. Selected glyphs (counted in code points) are
// drawn in their own colour over a background.

#include "engine.h"
#include "text/font.h"
#include "numeric/saturate.h"

#include <cmath>
#include <vector>

namespace {

struct LaidGlyph {
    int codepoint;
    int index;                  // in the glyph set
    int width;                  // whole pixels the pen moves, spacing included
};

} // namespace

static std::vector<LaidGlyph> DecodeGlyphs(const GlyphSet &set, const char *text, float scale, float spacing)
{
    std::vector<LaidGlyph> glyphs;
    for (size_t i = 0; text[i] != '\0';) {
        int bytes = 0;
        const int codepoint = GetNextCodepoint(text + i, &bytes);
        i += codepoint == '?' ? 1 : (size_t)bytes;
        const int index = GetGlyphIndexIn(set, codepoint);
        const int width = codepoint == '\n' ? 0 : SaturateToInt((double)GlyphAdvance(set, index)*scale + spacing);
        glyphs.push_back(LaidGlyph{ codepoint, index, width });
    }
    return glyphs;
}

// The glyph after the last one of the line that starts at `first`; `resume` is where the next
// line starts (past the '\n', space or tab the line broke at).
static size_t LineEnd(const std::vector<LaidGlyph> &glyphs, size_t first, float boxWidth, bool wordWrap, size_t &resume)
{
    float x = 0.0f;
    size_t lastBreak = SIZE_MAX;
    for (size_t i = first; i < glyphs.size(); i++) {
        const LaidGlyph &glyph = glyphs[i];
        if (glyph.codepoint == '\n') {
            resume = i + 1;
            return i;
        }
        if (x + (float)glyph.width + 1.0f >= boxWidth && i > first) {
            if (wordWrap && lastBreak != SIZE_MAX) {
                resume = lastBreak + 1;
                return lastBreak;
            }
            resume = i;
            return i;
        }
        if (glyph.codepoint == ' ' || glyph.codepoint == '\t') lastBreak = i;
        x += (float)glyph.width;
    }
    resume = glyphs.size();
    return glyphs.size();
}

void DrawTextRecEx(Font font, const char *text, Rectangle rec, float fontSize, float spacing, bool wordWrap,
                   Color tint, int selectStart, int selectLength, Color selectTint, Color selectBackTint)
{
    GlyphSet set;
    if (text == nullptr || !ResolveFont(font, set) || !std::isfinite(fontSize) || !std::isfinite(spacing)) return;
    const float scale = fontSize/(float)set.baseSize;
    const int lineStep = SaturateToInt((double)(set.baseSize + set.baseSize/2)*scale);
    const int lineHeight = SaturateToInt((double)set.baseSize*scale);
    if (lineStep <= 0) return;
    const std::vector<LaidGlyph> glyphs = DecodeGlyphs(set, text, scale, spacing);

    long long y = 0;
    for (size_t first = 0; first < glyphs.size();) {
        if (!((double)(y + lineHeight) <= rec.height)) break;
        size_t resume = 0;
        const size_t end = LineEnd(glyphs, first, rec.width, wordWrap, resume);
        float x = 0.0f;
        for (size_t i = first; i < end; i++) {
            const LaidGlyph &glyph = glyphs[i];
            const bool selected = selectStart >= 0 && (long)i >= selectStart && (long)i < (long)selectStart + selectLength;
            if (selected)
                DrawRectangleRec(Rectangle{ rec.x + x - 1.0f, rec.y + (float)y, (float)glyph.width, (float)lineHeight },
                                 selectBackTint);
            if (glyph.codepoint != ' ' && glyph.codepoint != '\t' && glyph.index >= 0)
                DrawTextCodepoint(font, glyph.codepoint, Vector2{ rec.x + x, rec.y + (float)y }, fontSize,
                                  selected ? selectTint : tint);
            x += (float)glyph.width;
        }
        y += lineStep;
        first = resume;
    }
}

void DrawTextRec(Font font, const char *text, Rectangle rec, float fontSize, float spacing, bool wordWrap, Color tint)
{
    DrawTextRecEx(font, text, rec, fontSize, spacing, wordWrap, tint, 0, 0, Color{ 255, 255, 255, 255 },
                  Color{ 255, 255, 255, 255 });
}
