// Images made from nothing: one colour, vertical, horizontal and radial gradients, a
// checkerboard and white noise. Each answers an 8-bit RGBA image with registered pixels, or an
// empty image and a warning for a size no image may have.

#include "engine.h"
#include "textures/image.h"

#include <cmath>
#include <cstdlib>

// A new RGBA image of the size whose pixels `paint(x, y)` gives, or an empty one
template <typename Paint>
static Image PaintImage(int width, int height, Paint paint)
{
    if (!ImageSizeAcceptable(width, height)) {
        TraceLog(LOG_WARNING, "IMAGE: Cannot make an image of %ix%i pixels", width, height);
        return Image{};
    }
    Color *pixels = (Color *)AllocImagePixels((size_t)width*height*sizeof(Color));
    if (pixels == nullptr) return Image{};
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) pixels[(size_t)y*width + x] = paint(x, y);
    return Image{ pixels, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 };
}

// `from` where factor is 0, `to` where it is 1, each channel truncated
static Color Mix(Color from, Color to, float factor)
{
    auto channel = [factor](unsigned char a, unsigned char b) {
        return (unsigned char)(int)((float)b*factor + (float)a*(1.0f - factor));
    };
    return Color{ channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a) };
}

Image GenImageColor(int width, int height, Color color)
{
    return PaintImage(width, height, [color](int, int) { return color; });
}

Image GenImageGradientV(int width, int height, Color top, Color bottom)
{
    return PaintImage(width, height, [=](int, int y) { return Mix(top, bottom, (float)y/(float)height); });
}

Image GenImageGradientH(int width, int height, Color left, Color right)
{
    return PaintImage(width, height, [=](int x, int) { return Mix(left, right, (float)x/(float)width); });
}

// `inner` inside density times the radius (half the smaller side), `outer` from the radius on
Image GenImageGradientRadial(int width, int height, float density, Color inner, Color outer)
{
    const float radius = (float)((width < height ? width : height)/2);
    const float centreX = (float)width/2.0f, centreY = (float)height/2.0f;
    return PaintImage(width, height, [=](int x, int y) {
        const float distance = hypotf((float)x - centreX, (float)y - centreY);
        float factor = (distance - radius*density)/(radius*(1.0f - density));
        factor = fminf(fmaxf(factor, 0.0f), 1.0f);   // also NaN (density 1) to 0
        return Mix(inner, outer, factor);
    });
}

// Squares of checksX x checksY pixels, col1 in the top-left one
Image GenImageChecked(int width, int height, int checksX, int checksY, Color col1, Color col2)
{
    if (checksX <= 0 || checksY <= 0) {
        TraceLog(LOG_WARNING, "IMAGE: Checks of %ix%i pixels cannot be drawn", checksX, checksY);
        return Image{};
    }
    return PaintImage(width, height, [=](int x, int y) { return ((x/checksX + y/checksY) % 2 == 0) ? col1 : col2; });
}

// Each pixel white with the chance `factor` (0 to 1), else black
Image GenImageWhiteNoise(int width, int height, float factor)
{
    const int threshold = !(factor > 0.0f) ? 0 : factor >= 1.0f ? 100 : (int)(factor*100.0f);
    return PaintImage(width, height, [threshold](int, int) {
        return (rand() % 100 < threshold) ? Color{ 255, 255, 255, 255 } : Color{ 0, 0, 0, 255 };
    });
}
