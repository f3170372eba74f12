// The context thread: a window's GL work runs on it, frames that fill many vertex buffers keep
// their order while the thread lags, and closing brings the context back for the next window.

#include <gtest/gtest.h>

#include "engine.h"
#include "render/render.h"
#include "render/context_thread.h"

#include <vector>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kLayers = 24;             // more full buffers than may wait to be drawn at once
constexpr int kRectsPerBuffer = 32768/6;

Color LayerColour(int layer)
{
    return Color{ (unsigned char)(layer*10), (unsigned char)(255 - layer*10), (unsigned char)((layer*37) % 256), 255 };
}

Color Pixel(const std::vector<Color> &pixels, int x, int y)
{
    return pixels[(size_t)y*kWidth + x];
}

bool Same(Color a, Color b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

} // namespace

TEST(ContextThread, HoldsTheContextWhileAWindowIsOpen)
{
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(kWidth, kHeight, "context thread test");
    ASSERT_TRUE(IsWindowReady());
    EXPECT_TRUE(ContextThreadRunning());
    CloseWindow();
    EXPECT_FALSE(ContextThreadRunning());
}

// Layer k fills one whole vertex buffer: its own column band, then the lower half of the band
// before it. A buffer reused before its draws ran would put another layer's colour somewhere.
TEST(ContextThread, BuffersFilledFasterThanDrawnKeepTheirOrder)
{
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(kWidth, kHeight, "context thread test");
    ASSERT_TRUE(IsWindowReady());
    std::vector<Color> pixels;
    for (int frame = 0; frame < 3; frame++) {
        BeginDrawing();
        ClearBackground(Color{ 0, 0, 0, 255 });
        for (int layer = 0; layer < kLayers; layer++) {
            for (int i = 0; i < kRectsPerBuffer - 1; i++) DrawRectangle(layer*10, 0, 10, kHeight, LayerColour(layer));
            if (layer > 0) DrawRectangle((layer - 1)*10, kHeight/2, 10, kHeight/2, LayerColour(layer));
        }
        if (frame == 2) {
            RenderFlush();
            pixels = RenderReadScreenPixels(kWidth, kHeight);
        }
        EndDrawing();
    }
    ASSERT_EQ(pixels.size(), (size_t)kWidth*kHeight);
    for (int layer = 0; layer < kLayers; layer++) {
        const Color upper = Pixel(pixels, layer*10 + 5, kHeight/4);
        const Color lower = Pixel(pixels, layer*10 + 5, kHeight*3/4);
        const Color expectedLower = LayerColour(layer + 1 < kLayers ? layer + 1 : layer);
        EXPECT_TRUE(Same(upper, LayerColour(layer))) << "upper half of band " << layer;
        EXPECT_TRUE(Same(lower, expectedLower)) << "lower half of band " << layer;
    }
    CloseWindow();
}

TEST(ContextThread, ANewWindowDrawsAfterTheLastClosed)
{
    SetTraceLogLevel(LOG_WARNING);
    for (int window = 0; window < 2; window++) {
        InitWindow(kWidth, kHeight, "context thread test");
        ASSERT_TRUE(IsWindowReady());
        BeginDrawing();
        ClearBackground(Color{ 0, 0, 0, 255 });
        DrawRectangle(10, 10, 20, 20, LayerColour(window + 3));
        RenderFlush();
        const std::vector<Color> pixels = RenderReadScreenPixels(kWidth, kHeight);
        EndDrawing();
        CloseWindow();
        ASSERT_EQ(pixels.size(), (size_t)kWidth*kHeight);
        EXPECT_TRUE(Same(Pixel(pixels, 15, 15), LayerColour(window + 3))) << "window " << window;
    }
}
