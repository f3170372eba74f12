// Radiance RGBE (.hdr) decoding to 32-bit float RGB. Scanlines may be flat (four bytes a pixel)
// or run-length encoded per component. Every read is checked against the end of the input and
// every decoding step consumes input or stops, so no file can make the decoder read past its
// bytes or loop without end.

#include "engine.h"
#include "textures/image.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

struct HdrReader {
    const unsigned char *bytes;
    size_t size;
    size_t offset;

    size_t Left() const { return size - offset; }

    // The next line without its newline; false when the input ends before a newline.
    bool Line(std::string_view &line)
    {
        const void *end = memchr(bytes + offset, '\n', Left());
        if (end == nullptr) return false;
        const size_t length = (size_t)((const unsigned char *)end - (bytes + offset));
        line = std::string_view((const char *)bytes + offset, length);
        offset += length + 1;
        return true;
    }
};

} // namespace

// Parses the header: the magic line, variables up to an empty line, then the resolution line.
// Only the standard orientation (rows top to bottom, pixels left to right) is accepted.
static bool ReadHdrHeader(HdrReader &in, int &width, int &height)
{
    std::string_view line;
    if (!in.Line(line) || (line != "#?RADIANCE" && line != "#?RGBE")) return false;
    for (;;) {
        if (!in.Line(line)) return false;
        if (line.empty()) break;
        if (line.substr(0, 7) == "FORMAT=" && line != "FORMAT=32-bit_rle_rgbe") return false;
    }
    if (!in.Line(line)) return false;

    // "-Y <height> +X <width>", numbers of at most eight digits.
    auto number = [&line](size_t &at, int &value) {
        size_t digits = 0;
        long parsed = 0;
        while (at < line.size() && line[at] >= '0' && line[at] <= '9' && digits < 8) {
            parsed = parsed*10 + (line[at] - '0');
            at++;
            digits++;
        }
        value = (int)parsed;
        return digits > 0;
    };
    if (line.substr(0, 3) != "-Y ") return false;
    size_t at = 3;
    if (!number(at, height) || line.substr(at, 4) != " +X ") return false;
    at += 4;
    if (!number(at, width) || at != line.size()) return false;
    return true;
}

static float HdrComponent(unsigned char mantissa, unsigned char exponent)
{
    return exponent == 0 ? 0.0f : (float)mantissa*ldexpf(1.0f, (int)exponent - (128 + 8));
}

static void StoreHdrPixel(const unsigned char rgbe[4], float *out)
{
    out[0] = HdrComponent(rgbe[0], rgbe[3]);
    out[1] = HdrComponent(rgbe[1], rgbe[3]);
    out[2] = HdrComponent(rgbe[2], rgbe[3]);
}

// One run-length scanline after its four-byte marker: the four components one after the other,
// each as runs (count above 128: one byte repeated count-128 times) and literals (count 1..128
// bytes copied). A zero count or one past the line's end is damage.
static bool ReadHdrRunLengthLine(HdrReader &in, int width, unsigned char *line)
{
    for (int component = 0; component < 4; component++) {
        int x = 0;
        while (x < width) {
            if (in.Left() < 1) return false;
            int count = in.bytes[in.offset++];
            const bool run = count > 128;
            if (run) count -= 128;
            if (count == 0 || count > width - x) return false;
            if (in.Left() < (run ? 1u : (size_t)count)) return false;
            for (int i = 0; i < count; i++, x++)
                line[(size_t)x*4 + component] = in.bytes[in.offset + (run ? 0 : i)];
            in.offset += run ? 1 : (size_t)count;
        }
    }
    return true;
}

// The fewest input bytes a scanline of `width` pixels can take: flat, or run-length with one
// two-byte run for every 127 values of each component.
static size_t SmallestHdrLine(int width)
{
    const size_t flat = (size_t)width*4;
    if (width < 8 || width > 0x7fff) return flat;
    const size_t runLength = 4 + 4*2*(((size_t)width + 126)/127);
    return runLength < flat ? runLength : flat;
}

Image DecodeHDR(const unsigned char *bytes, size_t size)
{
    HdrReader in = { bytes, size, 0 };
    int width = 0, height = 0;
    if (!ReadHdrHeader(in, width, height) || !ImageSizeAcceptable(width, height) ||
        in.Left()/(size_t)height < SmallestHdrLine(width)) {
        TraceLog(LOG_WARNING, "IMAGE: HDR file format not supported");
        return Image{};
    }

    float *pixels = (float *)malloc((size_t)width*height*3*sizeof(float));
    unsigned char *line = (unsigned char *)malloc((size_t)width*4);
    bool ok = pixels != nullptr && line != nullptr;
    bool flat = width < 8 || width > 0x7fff;
    for (int y = 0; y < height && ok; y++) {
        // A run-length scanline starts with 2, 2 and its width in 15 bits; anything else means the
        // whole picture is flat from here on.
        if (!flat) {
            ok = in.Left() >= 4;
            if (!ok) break;
            const unsigned char *marker = bytes + in.offset;
            flat = !(marker[0] == 2 && marker[1] == 2 && (marker[2] & 0x80) == 0);
            if (!flat) {
                ok = ((marker[2] << 8) | marker[3]) == width;
                in.offset += 4;
                ok = ok && ReadHdrRunLengthLine(in, width, line);
            }
        }
        if (flat) {
            ok = in.Left() >= (size_t)width*4;
            if (ok) {
                memcpy(line, bytes + in.offset, (size_t)width*4);
                in.offset += (size_t)width*4;
            }
        }
        for (int x = 0; x < width && ok; x++) StoreHdrPixel(line + (size_t)x*4, pixels + ((size_t)y*width + x)*3);
    }
    free(line);
    if (!ok) {
        free(pixels);
        TraceLog(LOG_WARNING, "IMAGE: HDR file format not supported");
        return Image{};
    }
    RegisterImagePixels(pixels, (size_t)width*height*3*sizeof(float));
    Image image = { pixels, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R32G32B32 };
    return image;
}
