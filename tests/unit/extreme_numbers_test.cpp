// Numbers at the ends of their range, as scripts may pass them: the outlines, the scissor box,
// text at a huge size and the scaled mouse saturate instead of overflowing. The sanitizer pass
// runs these under UndefinedBehaviorSanitizer, which stops at any signed or float-to-int overflow.

#include <gtest/gtest.h>

#include "engine.h"
#include "render/render.h"

#include <climits>
#include <cmath>
#include <vector>

namespace {

constexpr Color kBlack = { 0, 0, 0, 255 };
constexpr Color kRed = { 255, 0, 0, 255 };
constexpr int kWidth = 64, kHeight = 48;

bool IsRed(const std::vector<Color> &pixels, int x, int y)
{
    const Color c = pixels[(size_t)y*kWidth + x];
    return c.r == 255 && c.g == 0 && c.b == 0;
}

} // namespace

TEST(ExtremeNumbers, MouseScaledPastTheIntRangeSaturates)
{
    struct Case { float scale; int expected; };
    const Case cases[] = { { 1e30f, INT_MAX }, { -1e30f, INT_MIN }, { INFINITY, INT_MAX }, { NAN, 0 }, { 2.0f, 6 } };
    SetMouseOffset(3, 3);               // the pointer itself sits at (0, 0) without a window
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scale);
        SetMouseScale(c.scale, c.scale);
        EXPECT_EQ(GetMouseX(), c.expected);
        EXPECT_EQ(GetMouseY(), c.expected);
        EXPECT_EQ(GetTouchY(), c.expected);
    }
    SetMouseScale(1.0f, 1.0f);
    SetMouseOffset(0, 0);
}

TEST(ExtremeNumbers, DrawingWithHugeSizesStopsAtTheIntRange)
{
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(kWidth, kHeight, "extreme numbers");
    ASSERT_TRUE(IsWindowReady());
    BeginDrawing();
    ClearBackground(kBlack);

    // An outline whose far edges lie past INT_MAX: its near edges show, its inside stays empty.
    DrawRectangleLines(2, 2, INT_MAX, INT_MAX, kRed);
    RenderFlush();
    const std::vector<Color> pixels = RenderReadScreenPixels(kWidth, kHeight);
    ASSERT_EQ(pixels.size(), (size_t)kWidth*kHeight);
    EXPECT_TRUE(IsRed(pixels, 2, 30));
    EXPECT_TRUE(IsRed(pixels, 30, 2));
    EXPECT_FALSE(IsRed(pixels, 10, 10));

    // Outlines at the other ends of the range, and thicknesses that do not fit an int.
    DrawRectangleLines(INT_MAX - 1, INT_MIN, INT_MAX, INT_MAX, kRed);
    DrawRectangleLines(INT_MIN, INT_MIN, -1, INT_MIN, kRed);
    DrawRectangleLinesEx(Rectangle{ 20, 20, 1e30f, 3e9f }, INT_MAX, kRed);
    DrawRectangleLinesEx(Rectangle{ 20, 20, NAN, 1e30f }, 2, kRed);
    DrawRectangleLinesEx(Rectangle{ 40, 30, -3e9f, 1e30f }, 5, kRed);

    // A scissor box past the int range, then text a thousand quadrillion times the base size.
    BeginScissorMode(0, INT_MAX, INT_MAX, INT_MAX);
    BeginScissorMode(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EndScissorMode();
    DrawTextEx(GetFontDefault(), "A\nB\nC", Vector2{ 0, 0 }, 1e30f, 0.0f, kRed);
    DrawTextEx(GetFontDefault(), "A\nB", Vector2{ 0, 0 }, -1e30f, 1e30f, kRed);
    RenderFlush();
    EndDrawing();
    CloseWindow();
}
