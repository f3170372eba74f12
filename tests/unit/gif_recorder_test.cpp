// The screen-recording GIF encoder, checked by decoding its output with giflib.

#include "capture/gif_recorder.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Read state for giflib's input callback: the encoded bytes and how many of them have been
// consumed so far.
struct Reader {
    const std::vector<unsigned char> *bytes;
    size_t offset = 0;
};

// giflib input callback. It copies up to size bytes from the vector, fewer at the end of the data,
// and returns the count actually copied.
int ReadBytes(GifFileType *gif, GifByteType *out, int size)
{
    auto *reader = (Reader *)gif->UserData;
    size_t available = reader->bytes->size() - reader->offset;
    size_t n = (size_t)size < available ? (size_t)size : available;
    memcpy(out, reader->bytes->data() + reader->offset, n);
    reader->offset += n;
    return (int)n;
}

// Decodes a whole GIF; the caller closes it
GifFileType *Decode(const std::vector<unsigned char> &bytes, Reader &reader)
{
    // The reader only points at bytes, so the vector must outlive the returned GifFileType.
    reader.bytes = &bytes;
    int error = 0;
    GifFileType *gif = DGifOpen(&reader, ReadBytes, &error);
    if (!gif) return nullptr;
    // DGifSlurp reads every frame and extension into SavedImages. On failure the handle is closed
    // here, so callers close it only on success.
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return nullptr;
    }
    return gif;
}

// A sink that appends to `bytes`.
GifRecorder::Sink Into(std::vector<unsigned char> &bytes)
{
    // The lambda captures bytes by reference, so the vector must outlive the recorder that holds
    // the sink. Returning true reports each write as taken.
    return [&bytes](const unsigned char *data, size_t size) {
        bytes.insert(bytes.end(), data, data + size);
        return true;
    };
}

Color PixelOf(const GifFileType *gif, int frame, int x, int y)
{
    const SavedImage &image = gif->SavedImages[frame];
    // A frame's local colour map takes precedence over the global one.
    const ColorMapObject *map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    // RasterBits holds one index per pixel, row by row, with the frame width as stride. The frame
    // must cover the whole screen, as the size checks in the tests confirm.
    GifByteType index = image.RasterBits[y*image.ImageDesc.Width + x];
    const GifColorType &c = map->Colors[index];
    return Color{ c.Red, c.Green, c.Blue, 255 };
}

bool HasLoopForever(const GifFileType *gif)
{
    for (int i = 0; i < gif->ImageCount; i++) {
        const SavedImage &image = gif->SavedImages[i];
        // The NETSCAPE2.0 block is followed by its data sub-block, so neighbouring pairs of blocks
        // are scanned; e + 1 keeps the pair in bounds.
        for (int e = 0; e + 1 < image.ExtensionBlockCount; e++) {
            const ExtensionBlock &block = image.ExtensionBlocks[e];
            const ExtensionBlock &data = image.ExtensionBlocks[e + 1];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3) {
                // The three data bytes are sub-block id 1 and a two-byte loop count of 0, which
                // means loop forever.
                return data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0;
            }
        }
    }
    return false;
}

TEST(GifRecorder, FewColoursAreStoredExactlyWithDelayAndLooping)
{
    const int w = 40, h = 30;
    std::vector<Color> first((size_t)w*h, Color{ 10, 20, 30, 255 });
    std::vector<Color> second((size_t)w*h, Color{ 250, 0, 0, 255 });
    // Row 5 is made fully transparent to show that alpha is ignored: it decodes as opaque white,
    // and neither frame declares a transparent colour.
    for (int x = 0; x < w; x++) first[(size_t)5*w + x] = Color{ 255, 255, 255, 0 };   // alpha ignored

    GifRecorder recorder;
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(recorder.Begin(w, h, Into(bytes)));
    EXPECT_TRUE(recorder.Recording());
    ASSERT_TRUE(recorder.AddFrame(first.data(), 10));
    // The size after one frame is kept so the check below can show the second frame wrote bytes
    // before Finish.
    const size_t afterOneFrame = bytes.size();
    ASSERT_TRUE(recorder.AddFrame(second.data(), 10));
    EXPECT_GT(bytes.size(), afterOneFrame);         // each frame reaches the sink as it comes
    ASSERT_TRUE(recorder.Finish());
    EXPECT_FALSE(recorder.Recording());
    ASSERT_GT(bytes.size(), 6u);
    EXPECT_EQ(memcmp(bytes.data(), "GIF89a", 6), 0);

    Reader reader;
    GifFileType *gif = Decode(bytes, reader);
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->SWidth, w);
    EXPECT_EQ(gif->SHeight, h);
    ASSERT_EQ(gif->ImageCount, 2);
    EXPECT_TRUE(HasLoopForever(gif));
    for (int frame = 0; frame < 2; frame++) {
        GraphicsControlBlock control;
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, frame, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, 10);
        EXPECT_EQ(control.TransparentColor, NO_TRANSPARENT_COLOR);
        EXPECT_EQ(gif->SavedImages[frame].ImageDesc.Width, w);
        EXPECT_EQ(gif->SavedImages[frame].ImageDesc.Height, h);
    }
    // Pixel (3,3) is background, (7,5) lies on the white row, and (39,29) is the last pixel of
    // frame 2. There are only three colours in all, so each comes back exactly.
    Color c = PixelOf(gif, 0, 3, 3);
    EXPECT_EQ((int)c.r, 10); EXPECT_EQ((int)c.g, 20); EXPECT_EQ((int)c.b, 30);
    c = PixelOf(gif, 0, 7, 5);
    EXPECT_EQ((int)c.r, 255); EXPECT_EQ((int)c.g, 255); EXPECT_EQ((int)c.b, 255);
    c = PixelOf(gif, 1, 39, 29);
    EXPECT_EQ((int)c.r, 250); EXPECT_EQ((int)c.g, 0); EXPECT_EQ((int)c.b, 0);
    int error;
    DGifCloseFile(gif, &error);
}

TEST(GifRecorder, BusyFramesAreQuantisedToAtMost256ColoursAndStayClose)
{
    // Red rises along x, blue falls along x, and green rises by 4 per row. That gives 256*64 =
    // 16384 distinct colours, far more than a GIF palette holds.
    const int w = 256, h = 64;
    std::vector<Color> gradient((size_t)w*h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            gradient[(size_t)y*w + x] = Color{ (unsigned char)x, (unsigned char)(y*4), (unsigned char)(255 - x), 255 };

    GifRecorder recorder;
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(recorder.Begin(w, h, Into(bytes)));
    ASSERT_TRUE(recorder.AddFrame(gradient.data(), 10));
    ASSERT_TRUE(recorder.Finish());

    Reader reader;
    GifFileType *gif = Decode(bytes, reader);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(gif->ImageCount, 1);
    const ColorMapObject *map = gif->SavedImages[0].ImageDesc.ColorMap;
    ASSERT_NE(map, nullptr);
    // The frame carries a local map whose size is within GIF's 256-entry limit.
    EXPECT_LE(map->ColorCount, 256);

    // Averaged over 4x4 blocks the dithered picture follows the original closely
    for (int by = 0; by < h; by += 16) {
        for (int bx = 0; bx < w; bx += 16) {
            long sum[3] = {}, want[3] = {};
            for (int y = by; y < by + 4; y++) {
                for (int x = bx; x < bx + 4; x++) {
                    Color got = PixelOf(gif, 0, x, y), original = gradient[(size_t)y*w + x];
                    sum[0] += got.r; sum[1] += got.g; sum[2] += got.b;
                    want[0] += original.r; want[1] += original.g; want[2] += original.b;
                }
            }
            for (int ch = 0; ch < 3; ch++) EXPECT_NEAR(sum[ch]/16.0, want[ch]/16.0, 24.0) << bx << "," << by << " ch " << ch;
        }
    }
    int error;
    DGifCloseFile(gif, &error);
}

TEST(GifRecorder, RecordingWithoutFramesIsAValidEmptyAnimation)
{
    GifRecorder recorder;
    std::vector<unsigned char> bytes;
    // Finish with no recording in progress answers false.
    EXPECT_FALSE(recorder.Finish());            // nothing recording
    ASSERT_TRUE(recorder.Begin(8, 8, Into(bytes)));
    ASSERT_TRUE(recorder.Finish());
    Reader reader;
    int error = 0;
    reader.bytes = &bytes;
    GifFileType *gif = DGifOpen(&reader, ReadBytes, &error);
    ASSERT_NE(gif, nullptr);
    // A recording with no frames still decodes, with an ImageCount of 0.
    DGifSlurp(gif);
    EXPECT_EQ(gif->ImageCount, 0);
    DGifCloseFile(gif, &error);

    // A zero width is refused.
    EXPECT_FALSE(recorder.Begin(0, 10, Into(bytes)));
    ASSERT_TRUE(recorder.Begin(4, 4, Into(bytes)));
    // Discard ends a recording without Finish.
    recorder.Discard();
    EXPECT_FALSE(recorder.Recording());
}

TEST(GifRecorder, ASinkThatStopsTakingBytesFailsTheRecording)
{
    // A disk that fills up after the first frame: later frames and the finish report failure.
    const int w = 16, h = 16;
    std::vector<Color> frame((size_t)w*h, Color{ 1, 2, 3, 255 });
    std::vector<unsigned char> bytes;
    size_t room = 0;
    // The sink refuses any write that would take bytes past room, and stores none of a refused
    // chunk.
    auto limited = [&bytes, &room](const unsigned char *data, size_t size) {
        if (bytes.size() + size > room) return false;
        bytes.insert(bytes.end(), data, data + size);
        return true;
    };
    GifRecorder recorder;
    // With room at 0 not even the header fits, so Begin fails.
    EXPECT_FALSE(recorder.Begin(w, h, limited));    // no room even for the header
    room = 4096;
    ASSERT_TRUE(recorder.Begin(w, h, limited));
    ASSERT_TRUE(recorder.AddFrame(frame.data(), 10));
    // Setting room to the current size lets no further byte through.
    room = bytes.size();
    EXPECT_FALSE(recorder.AddFrame(frame.data(), 10));
    EXPECT_FALSE(recorder.Finish());
    // Once a write has failed, the recorder no longer reports itself as recording.
    EXPECT_FALSE(recorder.Recording());
}

} // namespace
