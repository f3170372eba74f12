// Editing images in place: copy, crop, resize (bilinear and nearest-neighbour), flips and
// quarter turns, the colour adjustments, and drawing an image or a rectangle into another.
//
// An edit answers a new pixel buffer and releases the old one, so the record's address changes
// (the pixel-buffer table follows). Only the base level survives an edit (mipmaps becomes 1).
// Copies, crops, resizes, flips and turns keep any uncompressed format; the colour adjustments
// and drawing leave an 8-bit RGBA image (grayscale an 8-bit grey one). Compressed images, and
// records whose size or format do not fit their pixels, are left as they are, with a warning.

#include "engine.h"
#include "textures/image.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

static bool IsCompressed(int format)
{
    return format >= PIXELFORMAT_COMPRESSED_DXT1_RGB;
}

// True when the base level of `image` can be read as width x height pixels of its format
static bool Readable(const Image &image, const char *caller)
{
    if (image.data == nullptr || image.width <= 0 || image.height <= 0) return false;
    if (IsCompressed(image.format) || image.format < PIXELFORMAT_UNCOMPRESSED_GRAYSCALE) {
        TraceLog(LOG_WARNING, "IMAGE: %s() needs an uncompressed image", caller);
        return false;
    }
    return ImagePixelsCover(image, GetPixelDataSize(image.width, image.height, image.format));
}

// Bytes per pixel of an uncompressed format
static size_t PixelBytes(int format)
{
    return GetPixelDataSize(1, 1, format);
}

// The record takes `pixels` (registered, width x height of `format`) and releases its old ones
static void Replace(Image *image, void *pixels, int width, int height, int format)
{
    UnloadImage(*image);
    *image = Image{ pixels, width, height, 1, format };
}

// A new buffer of the image's format where pixel (x, y) comes from source pixel pick(x, y)
template <typename Pick>
static void Remap(Image *image, int width, int height, Pick pick)
{
    const size_t bytes = PixelBytes(image->format);
    unsigned char *out = (unsigned char *)AllocImagePixels((size_t)width*height*bytes);
    if (out == nullptr) return;
    const unsigned char *in = (const unsigned char *)image->data;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            long sx, sy;
            pick(x, y, sx, sy);
            memcpy(out + ((size_t)y*width + x)*bytes, in + ((size_t)sy*image->width + sx)*bytes, bytes);
        }
    Replace(image, out, width, height, image->format);
}

Image ImageCopy(Image image)
{
    const size_t size = GetImageDataSize(image.width, image.height, image.format, image.mipmaps);
    if (image.data == nullptr || size == 0 || !ImagePixelsCover(image, size)) return Image{};
    void *pixels = AllocImagePixels(size);
    if (pixels == nullptr) return Image{};
    memcpy(pixels, image.data, size);
    image.data = pixels;
    return image;
}

// The crop is cut to the image; one that misses it entirely leaves the image as it was
void ImageCrop(Image *image, Rectangle crop)
{
    if (image == nullptr || !Readable(*image, __func__)) return;
    const float left = fmaxf(crop.x, 0.0f), top = fmaxf(crop.y, 0.0f);
    const float right = fminf(crop.x + crop.width, (float)image->width), bottom = fminf(crop.y + crop.height, (float)image->height);
    // left and top lie inside the image once the crop meets it at all: only then are they whole pixels
    const bool meets = right > left && bottom > top;
    const int x0 = meets ? (int)left : 0, y0 = meets ? (int)top : 0;
    const int width = meets ? (int)right - x0 : 0, height = meets ? (int)bottom - y0 : 0;
    if (width <= 0 || height <= 0) {
        TraceLog(LOG_WARNING, "IMAGE: Image can not be cropped, crop rectangle out of bounds");
        return;
    }
    Remap(image, width, height, [=](int x, int y, long &sx, long &sy) { sx = x0 + x; sy = y0 + y; });
}

void ImageResizeNN(Image *image, int newWidth, int newHeight)
{
    if (image == nullptr || !Readable(*image, __func__)) return;
    if (!ImageSizeAcceptable(newWidth, newHeight)) {
        TraceLog(LOG_WARNING, "IMAGE: Cannot resize an image to %ix%i pixels", newWidth, newHeight);
        return;
    }
    const long oldWidth = image->width, oldHeight = image->height;
    Remap(image, newWidth, newHeight, [=](int x, int y, long &sx, long &sy) {
        sx = (long)x*oldWidth/newWidth;
        sy = (long)y*oldHeight/newHeight;
    });
}

// Bilinear between the four nearest source pixels, by pixel centres; the result is 8-bit RGBA
void ImageResize(Image *image, int newWidth, int newHeight)
{
    if (image == nullptr || !Readable(*image, __func__)) return;
    if (!ImageSizeAcceptable(newWidth, newHeight)) {
        TraceLog(LOG_WARNING, "IMAGE: Cannot resize an image to %ix%i pixels", newWidth, newHeight);
        return;
    }
    Color *in = LoadImageColors(*image);
    Color *out = (Color *)AllocImagePixels((size_t)newWidth*newHeight*sizeof(Color));
    if (in == nullptr || out == nullptr) {
        UnloadImageColors(in);
        if (out != nullptr) UnloadImage(Image{ out, 0, 0, 0, 0 });
        return;
    }
    const int w = image->width, h = image->height;
    const float stepX = (float)w/(float)newWidth, stepY = (float)h/(float)newHeight;
    for (int y = 0; y < newHeight; y++) {
        const float fy = fminf(fmaxf(((float)y + 0.5f)*stepY - 0.5f, 0.0f), (float)(h - 1));
        const int y0 = (int)fy, y1 = y0 + 1 < h ? y0 + 1 : y0;
        const float ty = fy - (float)y0;
        for (int x = 0; x < newWidth; x++) {
            const float fx = fminf(fmaxf(((float)x + 0.5f)*stepX - 0.5f, 0.0f), (float)(w - 1));
            const int x0 = (int)fx, x1 = x0 + 1 < w ? x0 + 1 : x0;
            const float tx = fx - (float)x0;
            const Color &a = in[(size_t)y0*w + x0], &b = in[(size_t)y0*w + x1];
            const Color &c = in[(size_t)y1*w + x0], &d = in[(size_t)y1*w + x1];
            auto mix = [&](unsigned char Color::*channel) {
                const float top = (float)(a.*channel)*(1.0f - tx) + (float)(b.*channel)*tx;
                const float bottom = (float)(c.*channel)*(1.0f - tx) + (float)(d.*channel)*tx;
                return (unsigned char)lroundf(top*(1.0f - ty) + bottom*ty);
            };
            out[(size_t)y*newWidth + x] = Color{ mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a) };
        }
    }
    UnloadImageColors(in);
    Replace(image, out, newWidth, newHeight, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
}

void ImageFlipVertical(Image *image)
{
    if (image == nullptr || !Readable(*image, __func__)) return;
    const long height = image->height;
    Remap(image, image->width, image->height, [=](int x, int y, long &sx, long &sy) { sx = x; sy = height - 1 - y; });
}

void ImageFlipHorizontal(Image *image)
{
    if (image == nullptr || !Readable(*image, __func__)) return;
    const long width = image->width;
    Remap(image, image->width, image->height, [=](int x, int y, long &sx, long &sy) { sx = width - 1 - x; sy = y; });
}

// A quarter turn clockwise: the left column becomes the top row
void ImageRotateCW(Image *image)
{
    if (image == nullptr || !Readable(*image, __func__)) return;
    const long oldHeight = image->height;
    Remap(image, image->height, image->width, [=](int x, int y, long &sx, long &sy) { sx = y; sy = oldHeight - 1 - x; });
}

// A quarter turn anticlockwise: the right column becomes the top row
void ImageRotateCCW(Image *image)
{
    if (image == nullptr || !Readable(*image, __func__)) return;
    const long oldWidth = image->width;
    Remap(image, image->height, image->width, [=](int x, int y, long &sx, long &sy) { sx = oldWidth - 1 - y; sy = x; });
}

//----------------------------------------------------------------------------------
// Colour adjustments: each pixel through `adjust`, the image becoming 8-bit RGBA
//----------------------------------------------------------------------------------

template <typename Adjust>
static void AdjustColours(Image *image, const char *caller, Adjust adjust)
{
    if (image == nullptr || !Readable(*image, caller)) return;
    Color *colours = LoadImageColors(*image);
    if (colours == nullptr) return;
    const size_t count = (size_t)image->width*image->height;
    for (size_t i = 0; i < count; i++) colours[i] = adjust(colours[i]);
    RegisterImagePixels(colours, count*sizeof(Color));
    Replace(image, colours, image->width, image->height, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
}

static unsigned char ClampChannel(float value)
{
    return value <= 0.0f ? 0 : value >= 255.0f ? 255 : (unsigned char)value;
}

// Every channel, alpha too, multiplied by the colour's
void ImageColorTint(Image *image, Color color)
{
    AdjustColours(image, __func__, [color](Color c) {
        return Color{ (unsigned char)(c.r*color.r/255), (unsigned char)(c.g*color.g/255),
                      (unsigned char)(c.b*color.b/255), (unsigned char)(c.a*color.a/255) };
    });
}

void ImageColorInvert(Image *image)
{
    AdjustColours(image, __func__, [](Color c) {
        return Color{ (unsigned char)(255 - c.r), (unsigned char)(255 - c.g), (unsigned char)(255 - c.b), c.a };
    });
}

// contrast from -100 to 100: channels move away from (or towards) the middle grey
void ImageColorContrast(Image *image, float contrast)
{
    contrast = fminf(fmaxf(contrast, -100.0f), 100.0f);
    const float factor = ((100.0f + contrast)/100.0f)*((100.0f + contrast)/100.0f);
    AdjustColours(image, __func__, [factor](Color c) {
        auto stretch = [factor](unsigned char v) {
            return ClampChannel(roundf((((float)v/255.0f - 0.5f)*factor + 0.5f)*255.0f));   // 0 changes nothing
        };
        return Color{ stretch(c.r), stretch(c.g), stretch(c.b), c.a };
    });
}

// brightness from -255 to 255, added to each colour channel
void ImageColorBrightness(Image *image, int brightness)
{
    brightness = brightness < -255 ? -255 : brightness > 255 ? 255 : brightness;
    AdjustColours(image, __func__, [brightness](Color c) {
        auto add = [brightness](unsigned char v) { return ClampChannel((float)(v + brightness)); };
        return Color{ add(c.r), add(c.g), add(c.b), c.a };
    });
}

// Pixels equal to `color` in all four channels become `replace`
void ImageColorReplace(Image *image, Color color, Color replace)
{
    AdjustColours(image, __func__, [color, replace](Color c) {
        return (c.r == color.r && c.g == color.g && c.b == color.b && c.a == color.a) ? replace : c;
    });
}

// The image as 8-bit grey: the colours' luminance; alpha is dropped
void ImageColorGrayscale(Image *image)
{
    if (image == nullptr || !Readable(*image, __func__)) return;
    Color *colours = LoadImageColors(*image);
    const size_t count = (size_t)image->width*image->height;
    unsigned char *grey = (unsigned char *)AllocImagePixels(count);
    if (colours != nullptr && grey != nullptr) {
        for (size_t i = 0; i < count; i++)
            grey[i] = ClampChannel(colours[i].r*0.299f + colours[i].g*0.587f + colours[i].b*0.114f);
        Replace(image, grey, image->width, image->height, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE);
    } else if (grey != nullptr) {
        UnloadImage(Image{ grey, 0, 0, 0, 0 });
    }
    UnloadImageColors(colours);
}

//----------------------------------------------------------------------------------
// Drawing into an image
//----------------------------------------------------------------------------------

// `src` tinted, over `dst` by its alpha
static Color BlendOver(Color dst, Color src, Color tint)
{
    src = Color{ (unsigned char)(src.r*tint.r/255), (unsigned char)(src.g*tint.g/255), (unsigned char)(src.b*tint.b/255),
                 (unsigned char)(src.a*tint.a/255) };
    if (src.a == 255) return src;
    if (src.a == 0) return dst;
    const float a = src.a/255.0f, b = dst.a/255.0f*(1.0f - a), outA = a + b;
    auto mix = [&](unsigned char s, unsigned char d) { return ClampChannel(((float)s*a + (float)d*b)/outA + 0.5f); };
    return Color{ mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), ClampChannel(outA*255.0f + 0.5f) };
}

// `dst` as 8-bit RGBA colours to draw on (the record is converted when it is not already)
static Color *DrawingColours(Image *dst, const char *caller)
{
    if (dst == nullptr || !Readable(*dst, caller)) return nullptr;
    if (dst->format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) AdjustColours(dst, caller, [](Color c) { return c; });
    return dst->format == PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 ? (Color *)dst->data : nullptr;
}

// Blends `paint(x, y)` over the pixels of dst inside [x0, x1) x [y0, y1), cut to the image
template <typename Paint>
static void PaintOver(Image *dst, Color *pixels, long x0, long y0, long x1, long y1, Paint paint)
{
    const long left = x0 > 0 ? x0 : 0, top = y0 > 0 ? y0 : 0;
    const long right = x1 < dst->width ? x1 : dst->width, bottom = y1 < dst->height ? y1 : dst->height;
    for (long y = top; y < bottom; y++)
        for (long x = left; x < right; x++) {
            Color &pixel = pixels[(size_t)y*dst->width + x];
            pixel = paint(x, y, pixel);
        }
}

void ImageDrawRectangle(Image *dst, int posX, int posY, int width, int height, Color color)
{
    Color *pixels = DrawingColours(dst, __func__);
    if (pixels == nullptr || width <= 0 || height <= 0) return;
    const Color white = { 255, 255, 255, 255 };
    PaintOver(dst, pixels, posX, posY, (long)posX + width, (long)posY + height,
              [&](long, long, Color under) { return BlendOver(under, color, white); });
}

// The srcRec part of src (cut to src), scaled to dstRec's size and blended over dst at
// dstRec's position, tinted
void ImageDraw(Image *dst, Image src, Rectangle srcRec, Rectangle dstRec, Color tint)
{
    if (!Readable(src, __func__)) return;
    Image part = ImageCopy(Image{ src.data, src.width, src.height, 1, src.format });
    if (part.data == nullptr) return;
    ImageCrop(&part, srcRec);
    // A destination beyond any image's size or place draws nothing (and casts nothing out of range)
    const float LIMIT = (float)(1 << 30);
    if (!(fabsf(dstRec.x) < LIMIT && fabsf(dstRec.y) < LIMIT && fabsf(dstRec.width) < LIMIT && fabsf(dstRec.height) < LIMIT)) {
        UnloadImage(part);
        return;
    }
    const int width = (int)dstRec.width, height = (int)dstRec.height;
    if (width > 0 && height > 0 && (width != part.width || height != part.height)) ImageResize(&part, width, height);
    Color *colours = (width > 0 && height > 0) ? LoadImageColors(part) : nullptr;
    Color *pixels = colours != nullptr ? DrawingColours(dst, __func__) : nullptr;
    if (pixels != nullptr) {
        const long x0 = (long)dstRec.x, y0 = (long)dstRec.y;
        PaintOver(dst, pixels, x0, y0, x0 + part.width, y0 + part.height, [&](long x, long y, Color under) {
            return BlendOver(under, colours[(size_t)(y - y0)*part.width + (x - x0)], tint);
        });
    }
    UnloadImageColors(colours);
    UnloadImage(part);
}

Color GetImageColor(Image image, int x, int y)
{
    if (!Readable(image, __func__) || x < 0 || y < 0 || x >= image.width || y >= image.height) return Color{ 0, 0, 0, 0 };
    const size_t bytes = PixelBytes(image.format);
    Image one = { (unsigned char *)image.data + ((size_t)y*image.width + x)*bytes, 1, 1, 1, image.format };
    Color *colour = LoadImageColors(one);
    const Color answer = colour != nullptr ? *colour : Color{ 0, 0, 0, 0 };
    UnloadImageColors(colour);
    return answer;
}
