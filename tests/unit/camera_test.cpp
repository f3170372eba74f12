// The 2D camera maths: world to screen and back, without a window.

#include <gtest/gtest.h>

#include "engine.h"

#include <cmath>

namespace {

// Each row pairs a world point with the screen point it must land on; the test checks both
// directions, so every row must use an invertible camera.
struct Case {
    const char *what;
    Camera2D camera;
    Vector2 world;
    Vector2 screen;
};

// Fields run offset, target, rotation, zoom. Tracing "all together": (12.5, 12.5) minus target
// (10, 10) gives (2.5, 2.5); a quarter turn clockwise sends (x, y) to (-y, x), giving (-2.5, 2.5);
// zoom 2 gives (-5, 5); adding offset (160, 120) gives (155, 125).
const Case kCases[] = {
    { "identity",               { { 0, 0 }, { 0, 0 }, 0, 1 },        { 10, 10 },  { 10, 10 } },
    { "zoom 2",                 { { 0, 0 }, { 0, 0 }, 0, 2 },        { 10, 10 },  { 20, 20 } },
    { "target lands on offset", { { 640, 360 }, { 100, 50 }, 0, 1 }, { 100, 50 }, { 640, 360 } },
    { "quarter turn clockwise", { { 0, 0 }, { 0, 0 }, 90, 1 },       { 10, 0 },   { 0, 10 } },
    { "all together",           { { 160, 120 }, { 10, 10 }, 90, 2 }, { 12.5f, 12.5f }, { 155, 125 } },
    { "negative zoom mirrors",  { { 0, 0 }, { 0, 0 }, 0, -1 },       { 3, 4 },    { -3, -4 } },
};

TEST(Camera2D, WorldToScreenAndBack)
{
    for (const Case &c : kCases) {
        Vector2 screen = GetWorldToScreen2D(c.world, c.camera);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3) << c.what;
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3) << c.what;
        // The inverse starts from the expected screen point, not the computed one, so an error in
        // one direction cannot cancel an error in the other.
        Vector2 world = GetScreenToWorld2D(c.screen, c.camera);
        EXPECT_NEAR(world.x, c.world.x, 1e-3) << c.what;
        EXPECT_NEAR(world.y, c.world.y, 1e-3) << c.what;
    }
}

TEST(Camera2D, ZeroZoomHasNoInverse)
{
    // A zoom of 0 sends every world point to the offset, so no screen point has a world point to
    // return to.
    Vector2 world = GetScreenToWorld2D(Vector2{ 5, 5 }, Camera2D{ { 0, 0 }, { 0, 0 }, 0, 0 });
    // Only one coordinate has to be NaN or infinite for this to pass.
    EXPECT_FALSE(std::isfinite(world.x) && std::isfinite(world.y));
}

} // namespace
