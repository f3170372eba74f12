// ImageDrawText: text in the built-in font drawn into an image on the CPU, placed as DrawText
// places it on the screen (a size below 10 is 10, a tenth of the size between glyphs, a line
// break one and a half sizes down). Each pixel of a glyph's design becomes a block of the
// scaled size, blended over the image.

#include "engine.h"
#include "text/font.h"
#include "text/font_default_data.h"

#include <cmath>

// The glyph of `codepoint` in the built-in design, as DrawText would pick it
static int DesignIndex(int codepoint)
{
    for (int i = 0; i < FONT_DEFAULT_COUNT; i++) {
        if (FONT_DEFAULT_CODEPOINTS[i] == codepoint) return i;
    }
    return 63;                                  // as GetGlyphIndexIn: the 64th glyph stands in
}

void ImageDrawText(Image *dst, const char *text, int posX, int posY, int fontSize, Color color)
{
    if (dst == nullptr || text == nullptr || dst->data == nullptr) return;
    if (fontSize < 10) fontSize = 10;
    if (fontSize > (1 << 20)) fontSize = 1 << 20;      // glyphs larger than any image: no overflow
    const float scale = (float)fontSize/(float)FONT_DEFAULT_HEIGHT;
    const float spacing = (float)(fontSize/10);

    double penX = 0.0;
    long long penY = 0;
    for (size_t i = 0; text[i] != '\0';) {
        int bytes = 0;
        const int codepoint = GetNextCodepoint(text + i, &bytes);
        i += codepoint == '?' ? 1 : (size_t)bytes;
        if (codepoint == '\n') {
            penY += (long long)((FONT_DEFAULT_HEIGHT + FONT_DEFAULT_HEIGHT/2)*(double)scale);
            penX = 0.0;
            continue;
        }
        const int index = DesignIndex(codepoint);
        const int width = FONT_DEFAULT_WIDTHS[index];
        for (int row = 0; row < FONT_DEFAULT_HEIGHT; row++)
            for (int column = 0; column < width; column++) {
                if (!(FONT_DEFAULT_ROWS[index][row] & (1u << column))) continue;
                const double x0 = (double)posX + penX + column*(double)scale, y0 = (double)posY + penY + row*(double)scale;
                const double left = floor(x0), top = floor(y0), right = floor(x0 + scale), bottom = floor(y0 + scale);
                if (right <= 0.0 || bottom <= 0.0 || left >= dst->width || top >= dst->height) continue;
                const double x = left < 0.0 ? 0.0 : left, y = top < 0.0 ? 0.0 : top;
                ImageDrawRectangle(dst, (int)x, (int)y, (int)(fmin(right, dst->width) - x), (int)(fmin(bottom, dst->height) - y),
                                   color);
            }
        penX += width*(double)scale + spacing;
    }
}
