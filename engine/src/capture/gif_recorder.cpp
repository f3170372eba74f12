// GIF encoding through giflib's EGif* API, handing each piece of the file to the recorder's sink.
//
// Quantising: a frame with at most 256 distinct colours is stored exactly; a busier one is
// reduced to a fixed 3-3-2 bit palette with a 4x4 ordered dither, which is fast enough to run
// every few frames of a 60 FPS game and keeps gradients from banding too hard.

#include "capture/gif_recorder.h"

#include <gif_lib.h>

#include <cstring>

static constexpr int MAX_COLOURS = 256;

namespace {

// Exact palette: open-addressing table of RGB values to palette indices
struct ExactPalette {
    static constexpr int SLOTS = 1024;          // four times the most colours kept, so probes stay short
    unsigned int keys[SLOTS];                   // RGB | 0x1000000 for a used slot, 0 for a free one
    unsigned char values[SLOTS];
    GifColorType colours[MAX_COLOURS];
    int count = 0;

    ExactPalette() { memset(keys, 0, sizeof keys); }

    // The colour's index, added when new; -1 once a 257th colour turns up
    int Find(Color c)
    {
        unsigned int key = ((unsigned int)c.r << 16 | (unsigned int)c.g << 8 | c.b) | 0x1000000u;
        unsigned int slot = (key*2654435761u) >> 22;       // 10 bits
        while (keys[slot]) {
            if (keys[slot] == key) return values[slot];
            slot = (slot + 1) & (SLOTS - 1);
        }
        if (count == MAX_COLOURS) return -1;
        keys[slot] = key;
        values[slot] = (unsigned char)count;
        colours[count] = { c.r, c.g, c.b };
        return count++;
    }
};

} // namespace

// 4x4 Bayer matrix, values 0..15
static constexpr int BAYER[4][4] = {
    {  0,  8,  2, 10 },
    { 12,  4, 14,  6 },
    {  3, 11,  1,  9 },
    { 15,  7, 13,  5 },
};

// Quantises one channel to `bits` bits with the ordered dither threshold `t` (0..15)
static inline int Quantise(int value, int bits, int t)
{
    const int levels = (1 << bits) - 1;
    // Spread the threshold over one quantisation step, centred on zero
    int step = 255/levels;
    int v = value + (t - 8)*step/16;
    v = v < 0 ? 0 : (v > 255 ? 255 : v);
    return (v*levels + 127)/255;
}

// Expands a quantised channel back to 8 bits by bit replication
static inline GifByteType Expand(int value, int bits)
{
    int v = value << (8 - bits);
    for (int shift = bits; shift < 8; shift += bits) v |= v >> bits;
    return (GifByteType)(v & 0xFF);
}

static int PowerOfTwoAtLeast(int n)
{
    int p = 2;
    while (p < n) p <<= 1;
    return p;
}

GifRecorder::~GifRecorder()
{
    Discard();
}

int GifRecorder::Write(GifFileType *gif, const unsigned char *data, int size)
{
    auto *recorder = (GifRecorder *)gif->UserData;
    if (size <= 0) return 0;
    if (recorder->failed || !recorder->sink(data, (size_t)size)) {
        recorder->failed = true;
        return 0;
    }
    return size;
}

bool GifRecorder::Begin(int w, int h, Sink output)
{
    Discard();
    if (w <= 0 || h <= 0 || w > 65535 || h > 65535 || !output) return false;

    sink = std::move(output);
    failed = false;
    int error = 0;
    gif = EGifOpen(this, Write, &error);
    if (!gif) return false;
    width = w;
    height = h;
    indices.assign((size_t)w*h, 0);

    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, nullptr) == GIF_OK;

    // NETSCAPE2.0 application extension: loop count 0, that is forever
    static const GifByteType LOOP_FOREVER[3] = { 1, 0, 0 };
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK;
    ok = ok && EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK;
    ok = ok && EGifPutExtensionBlock(gif, 3, LOOP_FOREVER) == GIF_OK;
    ok = ok && EGifPutExtensionTrailer(gif) == GIF_OK;
    if (!ok || failed) {
        Discard();
        return false;
    }
    return true;
}

bool GifRecorder::AddFrame(const Color *pixels, int delayCs)
{
    if (!gif || failed || !pixels) return false;

    // First try the frame's own colours; fall back to 3-3-2 with dithering
    auto *exact = new ExactPalette;
    const size_t count = (size_t)width*height;
    bool fits = true;
    for (size_t i = 0; i < count; i++) {
        int index = exact->Find(pixels[i]);
        if (index < 0) { fits = false; break; }
        indices[i] = (unsigned char)index;
    }

    ColorMapObject *map = nullptr;
    if (fits) {
        map = GifMakeMapObject(PowerOfTwoAtLeast(exact->count), nullptr);
        if (map) memcpy(map->Colors, exact->colours, (size_t)exact->count*sizeof(GifColorType));
    } else {
        map = GifMakeMapObject(MAX_COLOURS, nullptr);
        if (map) {
            for (int i = 0; i < MAX_COLOURS; i++) {
                map->Colors[i] = { Expand(i >> 5, 3), Expand((i >> 2) & 7, 3), Expand(i & 3, 2) };
            }
        }
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                const Color c = pixels[(size_t)y*width + x];
                const int t = BAYER[y & 3][x & 3];
                indices[(size_t)y*width + x] =
                    (unsigned char)(Quantise(c.r, 3, t) << 5 | Quantise(c.g, 3, t) << 2 | Quantise(c.b, 2, t));
            }
        }
    }
    delete exact;
    if (!map) {
        failed = true;
        return false;
    }

    GraphicsControlBlock control = {};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delayCs;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    size_t extensionLength = EGifGCBToExtension(&control, extension);

    bool ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, (int)extensionLength, extension) == GIF_OK;
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, map) == GIF_OK;
    for (int y = 0; ok && y < height; y++) {
        ok = EGifPutLine(gif, &indices[(size_t)y*width], width) == GIF_OK;
    }
    GifFreeMapObject(map);
    if (!ok) failed = true;
    return ok;
}

bool GifRecorder::Finish(void)
{
    if (!gif) return false;
    int error = 0;
    bool ok = EGifCloseFile(gif, &error) == GIF_OK && !failed;
    gif = nullptr;
    sink = nullptr;
    indices.clear();
    return ok;
}

void GifRecorder::Discard(void)
{
    if (gif) {
        int error = 0;
        failed = true;                  // the trailer EGifCloseFile writes goes nowhere
        EGifCloseFile(gif, &error);
        gif = nullptr;
    }
    sink = nullptr;
    indices.clear();
}
