// DrawOverFrame, as the frame hook uses it for the --watch error overlay: what it draws covers
// the window whatever camera, scissor and blend mode the script left on, and those modes are the
// script's again as soon as it returns.

#include <gtest/gtest.h>

#include "engine.h"
#include "engine_host.h"
#include "render/render.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;
constexpr Color RED_BACKGROUND = { 200, 0, 0, 255 };
constexpr Color HALF_BLUE = { 0, 0, 200, 128 };
constexpr Color HALF_GREEN = { 0, 200, 0, 128 };

std::vector<Color> framePixels;

void
CoverWindow(void *)
{
    DrawRectangle(0, 0, WIDTH, HEIGHT, HALF_BLUE);
}

// The hook: the overlay, then a rectangle drawn in the script's modes, then the frame read back
void
OverlayThenScriptDrawing(void *)
{
    DrawOverFrame(CoverWindow, nullptr);
    DrawRectangle(0, 0, WIDTH, HEIGHT, HALF_GREEN);
    RenderFlush();
    framePixels = RenderReadScreenPixels(WIDTH, HEIGHT);
}

std::string
Describe(Color c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

bool
Near(Color a, Color b)
{
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

} // namespace

TEST(DrawOverFrame, CoversTheWindowWhateverModesTheScriptLeftAndGivesThemBack)
{
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(WIDTH, HEIGHT, "draw over frame test");
    ASSERT_TRUE(IsWindowReady());

    BeginDrawing();
    ClearBackground(RED_BACKGROUND);
    Camera2D camera = { { 5.0f, 5.0f }, { 0.0f, 0.0f }, 0.0f, 1.0f };   // everything moved by (5, 5)
    BeginMode2D(camera);
    BeginScissorMode(0, 0, 20, 20);
    BeginBlendMode(BLEND_ADDITIVE);
    SetFrameEndHook(OverlayThenScriptDrawing, nullptr);
    EndDrawing();
    SetFrameEndHook(nullptr, nullptr);
    EndBlendMode();
    EndScissorMode();
    CloseWindow();
    ASSERT_EQ(framePixels.size(), (size_t)WIDTH*HEIGHT);

    // The overlay alone is half blue over red, blended as alpha: (100, 0, 100). The script's
    // rectangle, in its modes again, adds half green only inside the scissor box and from (5, 5) on.
    struct Probe { const char *what; int x, y; Color expected; };
    const Probe probes[] = {
        { "outside the script's camera: overlay only", 2, 2, { 100, 0, 100, 255 } },
        { "inside the box, camera and additive blending back", 10, 10, { 100, 100, 100, 255 } },
        { "outside the scissor box: overlay only", 100, 100, { 100, 0, 100, 255 } },
        { "the far corner: the overlay is not clipped", WIDTH - 1, HEIGHT - 1, { 100, 0, 100, 255 } },
    };
    for (const Probe &probe : probes) {
        Color seen = framePixels[(size_t)probe.y*WIDTH + probe.x];
        EXPECT_TRUE(Near(seen, probe.expected)) << probe.what << ": pixel (" << probe.x << ", " << probe.y
                                                << ") is " << Describe(seen) << ", expected "
                                                << Describe(probe.expected);
    }
}
