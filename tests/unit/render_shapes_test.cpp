// Pixel tests of the batch renderer and the shapes: each case opens a real window (Xvfb, Mesa),
// draws, flushes and reads the back buffer before the swap, then probes pixels inside, outside
// and on the edges of what it drew.

#include <gtest/gtest.h>

#include "engine.h"
#include "render/render.h"
#include "render/context_thread.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr Color kBlack = { 0, 0, 0, 255 };
constexpr Color kWhite = { 255, 255, 255, 255 };
constexpr Color kRed = { 255, 0, 0, 255 };
constexpr Color kGreen = { 0, 255, 0, 255 };
constexpr Color kBlue = { 0, 0, 255, 255 };

// Compares each channel, alpha included. The unsigned channels are promoted to int before the
// subtraction, so 0 - 255 gives -255 and std::abs works on it.
bool Same(Color a, Color b, int tolerance = 0)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

std::string Describe(Color c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// Each test gets a fresh 320x240 window whose frame SetUp has already begun and cleared to black.
// TearDown ends that frame, so a test that ends a frame itself must begin another before it
// returns.
class Canvas : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override
    {
        SetTraceLogLevel(LOG_WARNING);
        InitWindow(kWidth, kHeight, "render test");
        ASSERT_TRUE(IsWindowReady());
        BeginDrawing();
        ClearBackground(kBlack);
    }

    void TearDown() override
    {
        EndDrawing();
        CloseWindow();
    }

    // Draws what is batched and reads the frame so far.
    void Snapshot()
    {
        // The flush comes first so that shapes still waiting in the batch reach the back buffer
        // before it is read.
        RenderFlush();
        pixels = RenderReadScreenPixels(kWidth, kHeight);
        // The read must hold one Color per pixel, since At indexes it by y*kWidth + x with no
        // bounds check.
        ASSERT_EQ(pixels.size(), (size_t)kWidth*kHeight);
    }

    // Pixels are stored row by row with row 0 at the top: DrawRectangle(10, 20, ...) is found
    // starting at At(10, 20). At(5, 2) reads pixels[2*320 + 5], which is pixels[645].
    Color At(int x, int y) const { return pixels[(size_t)y*kWidth + x]; }

    // Each probe: a pixel and the colour expected there.
    struct Probe { int x, y; Color expected; };

    // Each failing probe is reported with its actual and expected colour, and the loop goes on, so
    // one run shows every wrong pixel.
    void ExpectPixels(std::initializer_list<Probe> probes, int tolerance = 0)
    {
        for (const Probe &p : probes) {
            EXPECT_TRUE(Same(At(p.x, p.y), p.expected, tolerance))
                << "pixel (" << p.x << ", " << p.y << ") is " << Describe(At(p.x, p.y))
                << ", expected " << Describe(p.expected);
        }
    }

    // Uses exact comparison with no tolerance, so any lit pixel, however faint, makes it false.
    bool AllBlack() const
    {
        for (Color c : pixels) if (!Same(c, kBlack)) return false;
        return true;
    }

    std::vector<Color> pixels;
};

// Width 30 and height 40 from (10, 20) cover columns 10..39 and rows 20..59. The probes sit on the
// four corner pixels, the centre and the first pixel past each edge.
TEST_F(Canvas, FilledRectangleCoversExactlyItsPixels)
{
    DrawRectangle(10, 20, 30, 40, kRed);
    Snapshot();
    ExpectPixels({ { 10, 20, kRed }, { 39, 20, kRed }, { 10, 59, kRed }, { 39, 59, kRed }, { 25, 40, kRed },
                   { 9, 20, kBlack }, { 40, 20, kBlack }, { 10, 19, kBlack }, { 10, 60, kBlack } });
}

// One negative size winds the two triangles the other way, and the test expects nothing drawn. Two
// negative sizes flip the winding twice, so the square runs backwards from its corner: (200, 200)
// with -10 covers 190..199.
TEST_F(Canvas, RectangleWithOneNegativeSizeIsCulledAndWithTwoIsDrawn)
{
    DrawRectangle(60, 60, -10, 10, kRed);       // mirrored: clockwise, culled
    DrawRectangle(60, 100, 10, -10, kRed);
    DrawRectangle(200, 200, -10, -10, kGreen);  // spans (190, 190) to (200, 200)
    Snapshot();
    ExpectPixels({ { 55, 65, kBlack }, { 65, 95, kBlack },
                   { 190, 190, kGreen }, { 199, 199, kGreen }, { 200, 200, kBlack }, { 189, 195, kBlack } });
}

// The one-pixel border lies on the outer pixels of the square (10..29), not half outside it, and
// the interior 11..28 stays clear.
TEST_F(Canvas, RectangleLinesDrawTheBorderInside)
{
    DrawRectangleLines(10, 10, 20, 20, kWhite);
    Snapshot();
    ExpectPixels({ { 10, 10, kWhite }, { 29, 10, kWhite }, { 10, 29, kWhite }, { 29, 29, kWhite },
                   { 20, 10, kWhite }, { 10, 20, kWhite }, { 29, 20, kWhite }, { 20, 29, kWhite },
                   { 11, 11, kBlack }, { 20, 20, kBlack }, { 28, 28, kBlack },
                   { 9, 10, kBlack }, { 30, 10, kBlack }, { 10, 30, kBlack } });
}

// Rectangle 50..89 by 50..79 with thickness 3 gives bands 50..52 on the left and top, 87..89 on
// the right and 77..79 at the bottom. Each probe pair checks the last border pixel and the first
// interior one.
TEST_F(Canvas, RectangleLinesExBorderIsItsThicknessWide)
{
    DrawRectangleLinesEx(Rectangle{ 50, 50, 40, 30 }, 3, kWhite);
    Snapshot();
    ExpectPixels({ { 50, 50, kWhite }, { 52, 52, kWhite }, { 53, 53, kBlack }, { 70, 52, kWhite }, { 70, 53, kBlack },
                   { 89, 79, kWhite }, { 87, 65, kWhite }, { 86, 65, kBlack }, { 70, 77, kWhite }, { 70, 76, kBlack },
                   { 49, 60, kBlack }, { 90, 60, kBlack }, { 70, 80, kBlack } });
}

TEST_F(Canvas, CircleCoversItsRadius)
{
    DrawCircle(100, 100, 20.0f, kGreen);
    Snapshot();
    ExpectPixels({ { 100, 100, kGreen }, { 118, 100, kGreen }, { 81, 100, kGreen }, { 100, 118, kGreen }, { 100, 81, kGreen },
                   { 122, 100, kBlack }, { 77, 100, kBlack }, { 100, 122, kBlack }, { 115, 115, kBlack } });
}

// Coordinates ending in .5 put the lines on pixel centres, so the horizontal segment lights
// exactly row 50 and the vertical one column 80. The probes (50, 52) and (82, 70) are two pixels
// off them.
TEST_F(Canvas, LineStripJoinsEachPointToTheNextOnly)
{
    Vector2 none[1] = { { 0, 0 } };
    Vector2 one[1] = { { 20.5f, 20.5f } };
    DrawLineStrip(none, 0, kWhite);
    DrawLineStrip(one, 1, kWhite);
    Snapshot();
    EXPECT_TRUE(AllBlack()) << "a strip of fewer than two points drew something";

    Vector2 three[3] = { { 20.5f, 50.5f }, { 80.5f, 50.5f }, { 80.5f, 90.5f } };
    DrawLineStrip(three, 3, kWhite);
    Snapshot();
    // The closing segment from (80.5, 90.5) to (20.5, 50.5) would pass y ≈ 70.2 at x = 50, so a
    // lit (50, 70) would mean the strip closed itself.
    ExpectPixels({ { 50, 50, kWhite }, { 80, 70, kWhite },
                   { 50, 70, kBlack },      // on the segment from the last point back to the first
                   { 50, 52, kBlack }, { 82, 70, kBlack } });
}

// With y growing downwards, (10, 10) to (10, 50) to (50, 50) turns counter-clockwise as seen on
// screen. The second triangle is the mirrored shape, listed clockwise, and is expected to leave
// (120, 40) black. The outline is listed clockwise too, yet it is expected drawn.
TEST_F(Canvas, TriangleIsDrawnOnlyWhenCounterClockwiseOnScreen)
{
    DrawTriangle(Vector2{ 10, 10 }, Vector2{ 10, 50 }, Vector2{ 50, 50 }, kRed);       // counter-clockwise
    DrawTriangle(Vector2{ 110, 10 }, Vector2{ 150, 50 }, Vector2{ 110, 50 }, kRed);    // clockwise
    DrawTriangleLines(Vector2{ 210.5f, 10.5f }, Vector2{ 250.5f, 50.5f }, Vector2{ 210.5f, 50.5f }, kWhite);
    Snapshot();
    // (20, 40) and (11, 48) lie below the diagonal from (10, 10) to (50, 50), inside the triangle;
    // (40, 20) lies above it.
    ExpectPixels({ { 20, 40, kRed }, { 11, 48, kRed }, { 40, 20, kBlack },
                   { 120, 40, kBlack },
                   { 210, 30, kWhite }, { 230, 50, kWhite }, { 220, 40, kBlack } });
}

// The probes read the Ex corners as red at the top-left, green at the bottom-left, blue at the
// bottom-right and white at the top-right.
TEST_F(Canvas, GradientsPutTheirColoursAtTheRightEnds)
{
    DrawRectangleGradientV(0, 0, 100, 100, kRed, kBlue);        // red on top
    DrawRectangleGradientH(120, 0, 100, 100, kRed, kBlue);      // red on the left
    DrawRectangleGradientEx(Rectangle{ 0, 120, 100, 100 }, kRed, kGreen, kBlue, kWhite);
    DrawCircleGradient(270, 170, 40.0f, kWhite, kBlack);
    Snapshot();
    // Colours are interpolated at pixel centres, so the last row of a 100-pixel gradient samples
    // 99.5 of 100 and falls a few levels short of the end colour; the tolerance of 8 covers that.
    const int t = 8;
    ExpectPixels({ { 50, 0, kRed }, { 50, 99, kBlue },
                   { 120, 50, kRed }, { 219, 50, kBlue },
                   { 0, 120, kRed }, { 0, 219, kGreen }, { 99, 219, kBlue }, { 99, 120, kWhite },
                   { 270, 170, kWhite }, { 270, 209, kBlack } }, t);
    // Halfway down the red-to-blue gradient, red and blue should each be near 255/2 ≈ 128.
    Color middle = At(50, 50);
    EXPECT_NEAR(middle.r, 128, 8);
    EXPECT_NEAR(middle.b, 128, 8);
}

TEST_F(Canvas, CameraMovesShapesWhereGetWorldToScreen2DSays)
{
    // Offset (160, 120), target (10, 10), rotation 90 degrees, zoom 2: the target lands on the
    // offset.
    Camera2D camera = { { 160, 120 }, { 10, 10 }, 90.0f, 2.0f };
    BeginMode2D(camera);
    DrawRectangle(10, 10, 5, 5, kRed);          // 10 x 10 on screen, turned a quarter clockwise
    EndMode2D();
    Snapshot();

    // Traced: (12.5, 12.5) minus the target is (2.5, 2.5). Zoom 2 makes it (5, 5), a quarter turn
    // clockwise on screen gives (-5, 5), and adding the offset gives (155, 125). That is the
    // centre of a 10x10 square spanning 150..159 by 120..129.
    Vector2 centre = GetWorldToScreen2D(Vector2{ 12.5f, 12.5f }, camera);
    EXPECT_NEAR(centre.x, 155.0f, 1e-3);
    EXPECT_NEAR(centre.y, 125.0f, 1e-3);
    // (20, 20) maps the same way to (140, 140), well clear of the square.
    Vector2 outside = GetWorldToScreen2D(Vector2{ 20.0f, 20.0f }, camera);
    ExpectPixels({ { (int)centre.x, (int)centre.y, kRed }, { 151, 121, kRed }, { 159, 129, kRed },
                   { (int)outside.x, (int)outside.y, kBlack },
                   { 12, 12, kBlack },      // where it would be without the camera
                   { 161, 125, kBlack }, { 155, 131, kBlack } });
}

// The first scissor box keeps only 10..29 of the 100x100 rectangle. The second limits the clear to
// 50..59 and leaves black around it, so the clear obeys the scissor as well.
TEST_F(Canvas, ScissorClipsDrawingAndClearing)
{
    BeginScissorMode(10, 10, 20, 20);
    DrawRectangle(0, 0, 100, 100, kRed);
    EndScissorMode();
    BeginScissorMode(50, 50, 10, 10);
    ClearBackground(kBlue);
    EndScissorMode();
    // This rectangle is queued after EndScissorMode but flushed by the same Snapshot; green at (2,
    // 202) shows the box no longer applies to it.
    DrawRectangle(0, 200, 5, 5, kGreen);        // after the mode: not clipped
    Snapshot();
    ExpectPixels({ { 10, 10, kRed }, { 29, 29, kRed }, { 9, 15, kBlack }, { 30, 15, kBlack }, { 15, 30, kBlack },
                   { 50, 50, kBlue }, { 59, 59, kBlue }, { 60, 55, kBlack }, { 49, 55, kBlack },
                   { 2, 202, kGreen } });
}

TEST_F(Canvas, TranslucentColoursBlendWithWhatIsBelow)
{
    ClearBackground(kBlue);
    // Alpha 128 over blue, by source-over blending: red is 255 × 128/255 = 128 and blue is 255 ×
    // 127/255 = 127.
    DrawRectangle(0, 0, 50, 50, Color{ 255, 0, 0, 128 });
    Snapshot();
    Color c = At(25, 25);
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_NEAR(c.g, 0, 1);
    EXPECT_NEAR(c.b, 127, 2);
    ExpectPixels({ { 60, 25, kBlue } });
}

// The rectangle is queued before the clear, yet the test expects it on top of the white: clearing
// neither discards nor buries shapes still in the batch.
TEST_F(Canvas, ClearBackgroundLeavesBatchedShapesOnTop)
{
    DrawRectangle(0, 0, 10, 10, kRed);
    ClearBackground(kWhite);
    Snapshot();
    ExpectPixels({ { 5, 5, kRed }, { 20, 20, kWhite } });
}

TEST_F(Canvas, PixelLinesAndThickLines)
{
    // Exactly one pixel may light: the four neighbours and the diagonal (6, 6) must stay black.
    DrawPixel(5, 5, kWhite);
    // Thickness 4 about y = 100 covers rows 98..101. The line ends at x = 80, so column 80 stays
    // clear, like column 19.
    DrawLineEx(Vector2{ 20, 100 }, Vector2{ 80, 100 }, 4.0f, kRed);
    // Drawn bottom to top, this quad is wound the opposite way to the one above, yet columns
    // 148..151 are expected green.
    DrawLineEx(Vector2{ 150, 80 }, Vector2{ 150, 20 }, 4.0f, kGreen);   // upwards: still front-facing
    Snapshot();
    ExpectPixels({ { 5, 5, kWhite }, { 4, 5, kBlack }, { 6, 5, kBlack }, { 5, 4, kBlack }, { 5, 6, kBlack }, { 6, 6, kBlack },
                   { 50, 98, kRed }, { 50, 101, kRed }, { 50, 97, kBlack }, { 50, 102, kBlack },
                   { 19, 100, kBlack }, { 80, 100, kBlack },
                   { 148, 50, kGreen }, { 151, 50, kGreen }, { 147, 50, kBlack }, { 152, 50, kBlack } });
}

TEST_F(Canvas, RoundedRectangleCutsItsCorners)
{
    // (13, 13) is 12√2 ≈ 17 from the corner centre (25, 25), beyond the radius of 15, so it is cut
    // away. (25, 11) and (11, 25) sit where the straight edges begin.
    DrawRectangleRounded(Rectangle{ 10, 10, 100, 60 }, 0.5f, 8, kWhite);     // corner radius 15
    // The rectangle spans 150..249 by 10..69, and a thickness of 4 around it puts the top band on
    // rows 6..9 and the right band on columns 250..253. Row 11 is already inside the rectangle,
    // and (200, 40) is its unfilled middle.
    DrawRectangleRoundedLines(Rectangle{ 150, 10, 100, 60 }, 0.5f, 8, 4, kRed);
    Snapshot();
    ExpectPixels({ { 10, 10, kBlack }, { 13, 13, kBlack }, { 25, 11, kWhite }, { 11, 25, kWhite }, { 60, 40, kWhite },
                   { 109, 69, kBlack }, { 100, 60, kWhite },
                   // The outline lies outside the rectangle, 4 pixels wide
                   { 200, 8, kRed }, { 200, 6, kRed }, { 200, 5, kBlack }, { 200, 11, kBlack }, { 251, 40, kRed },
                   { 200, 40, kBlack } });
}

// Regular polygons put their first corner straight below the centre and turn clockwise on
// screen with the rotation.
TEST_F(Canvas, PolygonsStartBelowTheCentreAndTurnClockwise)
{
    // The other two corners follow at 120 degrees: 20·sin 60 ≈ 17.3 to either side and 20·cos 60 =
    // 10 above the centre.
    DrawPoly(Vector2{ 50, 50 }, 3, 20.0f, 0.0f, kRed);        // corners (50, 70), (67.3, 40), (32.7, 40)
    DrawPoly(Vector2{ 120, 50 }, 3, 20.0f, 180.0f, kGreen);   // upside down: (120, 30) at the top
    DrawPoly(Vector2{ 190, 50 }, 3, 20.0f, 90.0f, kBlue);     // first corner turned to the left, (170, 50)
    // Radius 20√2 turned by 45 degrees puts the corners at (50 ± 20, 150 ± 20), a square 30..70 by
    // 130..170 with its edges along the axes.
    DrawPoly(Vector2{ 50, 150 }, 4, 20.0f*sqrtf(2.0f), 45.0f, kWhite);   // the square 30..70
    // The .5 centre puts the outline on pixel centres, lighting columns 130 and 170 and rows 130
    // and 170 and leaving (150, 150) black.
    DrawPolyLines(Vector2{ 150.5f, 150.5f }, 4, 20.0f*sqrtf(2.0f), 45.0f, kWhite);  // outline 130.5..170.5
    Snapshot();
    ExpectPixels({ { 50, 65, kRed }, { 50, 45, kRed }, { 50, 35, kBlack }, { 50, 72, kBlack },
                   { 120, 35, kGreen }, { 120, 55, kGreen }, { 120, 65, kBlack }, { 120, 28, kBlack },
                   { 175, 50, kBlue }, { 198, 50, kBlue }, { 203, 50, kBlack }, { 168, 50, kBlack },
                   { 31, 131, kWhite }, { 68, 168, kWhite }, { 50, 150, kWhite }, { 28, 150, kBlack }, { 50, 171, kBlack },
                   { 130, 150, kWhite }, { 150, 130, kWhite }, { 170, 150, kWhite }, { 150, 170, kWhite },
                   { 150, 150, kBlack }, { 135, 150, kBlack } });
}

TEST_F(Canvas, TriangleFanSharesItsFirstPointAndStripItsLastTwo)
{
    // Two points make no triangle, so neither call may draw anything.
    Vector2 two[2] = { { 10, 10 }, { 10, 50 } };
    DrawTriangleFan(two, 2, kWhite);
    DrawTriangleStrip(two, 2, kWhite);
    Snapshot();
    EXPECT_TRUE(AllBlack()) << "a fan or strip of two points drew something";

    // Fan: the triangles below and right of (60, 60), nothing left of or above it
    Vector2 fan[4] = { { 60, 60 }, { 40, 80 }, { 80, 80 }, { 80, 40 } };
    // The fan's triangles are (60, 60), (40, 80), (80, 80) and (60, 60), (80, 80), (80, 40); (60,
    // 75) lies in the first and (75, 60) in the second.
    DrawTriangleFan(fan, 4, kRed);
    // Strip: two triangles filling the square 150..190 x 40..80, every one counter-clockwise
    Vector2 strip[4] = { { 150, 40 }, { 150, 80 }, { 190, 40 }, { 190, 80 } };
    // Listed in order, the second triangle (150, 80), (190, 40), (190, 80) is clockwise on screen.
    // (185, 75) lies only in it. (152, 78) and (188, 42) lie on the shared diagonal x + y = 230,
    // where a gap would show.
    DrawTriangleStrip(strip, 4, kGreen);
    Snapshot();
    ExpectPixels({ { 60, 75, kRed }, { 75, 60, kRed }, { 45, 60, kBlack }, { 60, 45, kBlack },
                   { 155, 45, kGreen }, { 185, 75, kGreen }, { 170, 60, kGreen }, { 152, 78, kGreen }, { 188, 42, kGreen },
                   { 195, 60, kBlack }, { 145, 60, kBlack } });
}

TEST_F(Canvas, RingLeavesItsHoleAndSectorItsQuarter)
{
    // Inner radius 10, outer radius 20: (175, 120) is 15 out and inside the band, (183, 120) is 23
    // out and past it, and the centre is in the hole.
    DrawRing(Vector2{ 160, 120 }, 10.0f, 20.0f, 0.0f, 360.0f, 36, kWhite);
    // Angle 0 points right and 90 points down on screen. (75, 195) is therefore inside, and the
    // other three quarters are probed black.
    DrawCircleSector(Vector2{ 60, 180 }, 30.0f, 0.0f, 90.0f, 10, kRed);      // down to right: lower right
    Snapshot();
    ExpectPixels({ { 160, 120, kBlack }, { 175, 120, kWhite }, { 160, 105, kWhite }, { 145, 120, kWhite }, { 183, 120, kBlack },
                   { 75, 195, kRed }, { 45, 195, kBlack }, { 75, 165, kBlack }, { 45, 165, kBlack } });
}

// Arcs keep the angles of the last run they computed: an arc drawn right after another that
// shares its start, its step or its count must still draw its own, the same pixels as when
// its angles are computed afresh (after a NaN run, which never matches). The arc before is
// itself computed afresh, so that what it keeps is its own.
TEST_F(Canvas, ArcsAfterArcsSharingSomeAnglesDrawTheirOwn)
{
    struct Arc { float start, end; int segments; };
    // The pairs share some angles but not all. 0..90 and 0..180 in 9 share start and count. 0..90
    // and 45..135 in 9 share a 10-degree step and the count. 0..90 in 9 and in 10 share start and
    // end. 0..360 and -90..270 in 36 share step and count but not start.
    const Arc arcs[] = { { 0, 90, 9 }, { 0, 180, 9 }, { 45, 135, 9 }, { 0, 90, 10 }, { 0, 360, 36 }, { -90, 270, 36 } };
    const Vector2 centre = { 160, 120 };
    // With alpha 0 and source-over blending, these sectors leave the pixels unchanged while still
    // running their angle computation.
    const Color invisible = { 255, 255, 255, 0 };
    auto draw = [&](const Arc &arc) {
        DrawCircleSector(centre, 100.0f, arc.start, arc.end, arc.segments, kRed);
        DrawRing(centre, 40.0f, 60.0f, arc.start, arc.end, arc.segments, kGreen);
        DrawCircleSectorLines(centre, 110.0f, arc.start, arc.end, arc.segments, kBlue);
    };
    for (const Arc &arc : arcs) {
        ClearBackground(kBlack);
        // A NaN start matches no kept run, so the arc drawn next is computed afresh and its pixels
        // become the reference.
        DrawCircleSector(centre, 1.0f, NAN, 0.0f, 4, invisible);
        draw(arc);
        Snapshot();
        const std::vector<Color> fresh = pixels;
        // Each arc is also tried after itself, where every kept angle matches.
        for (const Arc &before : arcs) {
            ClearBackground(kBlack);
            DrawCircleSector(centre, 1.0f, NAN, 0.0f, 4, invisible);
            // Leaves this arc's angles kept without marking the screen.
            DrawCircleSector(centre, 1.0f, before.start, before.end, before.segments, invisible);
            draw(arc);
            Snapshot();
            // memcmp compares every byte of every pixel; the size check comes first so that a
            // short vector is never read past its end.
            EXPECT_TRUE(pixels.size() == fresh.size() && memcmp(pixels.data(), fresh.data(), fresh.size()*sizeof(Color)) == 0)
                << "arc " << arc.start << ".." << arc.end << " in " << arc.segments
                                         << " after " << before.start << ".." << before.end << " in " << before.segments;
        }
    }
}

TEST_F(Canvas, ShapesShareDrawCallsUntilTheBufferFills)
{
    // 1000 rectangles and 100 circles are all untextured triangles, so together they are expected
    // to end in one draw call.
    for (int i = 0; i < 1000; i++) DrawRectangle(i % 300, i % 200, 10, 10, kRed);
    for (int i = 0; i < 100; i++) DrawCircle(i % 300, i % 200, 5.0f, kGreen);
    // Ending the frame records the count that RenderGetDrawCallsLastFrame reports.
    EndDrawing();
    EXPECT_EQ(RenderGetDrawCallsLastFrame(), 1) << "1100 untextured triangle shapes need one draw call";

    BeginDrawing();
    DrawRectangle(0, 0, 10, 10, kRed);
    // A line breaks the run of triangles, so rectangle, line, rectangle gives three entries
    // although the first and last match.
    DrawLine(0, 0, 10, 10, kRed);
    DrawRectangle(0, 0, 10, 10, kRed);
    EndDrawing();
    EXPECT_EQ(RenderGetDrawCallsLastFrame(), 3) << "each change of primitive opens one entry";

    BeginDrawing();
    // At 6 vertices per rectangle the buffer holds 5461 rectangles. 20000 rectangles fill it three
    // times (16383) and leave 3617 for a fourth call.
    for (int i = 0; i < 20000; i++) DrawRectangle(i % 300, i % 200, 10, 10, kRed);   // 120000 vertices
    EndDrawing();
    EXPECT_EQ(RenderGetDrawCallsLastFrame(), 4) << "32768-vertex buffer: one flush per 5461 rectangles";

    // A frame is opened again because TearDown calls EndDrawing.
    BeginDrawing();
    ClearBackground(kBlack);
}

// Each pixel of a 64x64 square gets three 1x1 rectangles in a row: two of wrong colours, then its
// own. 12288 rectangles in one draw call reach GL in several parts whose borders fall inside a
// triple, so a part lost, drawn twice or out of order leaves a wrong colour somewhere.
TEST_F(Canvas, LongDrawCallsDrawEveryRectangleOnceAndInOrder)
{
    // 64 × 64 pixels × 3 rectangles gives 12288 rectangles, or 73728 vertices, more than two full
    // buffers.
    constexpr int kSide = 64;
    constexpr Color kWrong[2] = { { 255, 255, 255, 255 }, { 1, 2, 3, 255 } };
    // x*4 and y*4 reach at most 252, so each fits a byte. Blue 200 keeps every pixel's own colour
    // apart from both wrong colours.
    auto own = [](int x, int y) { return Color{ (unsigned char)(x*4), (unsigned char)(y*4), 200, 255 }; };
    for (int y = 0; y < kSide; y++) {
        for (int x = 0; x < kSide; x++) {
            DrawRectangle(x, y, 1, 1, kWrong[0]);
            DrawRectangle(x, y, 1, 1, kWrong[1]);
            DrawRectangle(x, y, 1, 1, own(x, y));
        }
    }
    Snapshot();
    int wrong = 0;
    for (int y = 0; y < kSide; y++) {
        for (int x = 0; x < kSide; x++) {
            if (Same(At(x, y), own(x, y))) continue;
            // Only the first five wrong pixels are printed, but wrong counts them all.
            if (wrong++ < 5) ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << Describe(At(x, y));
        }
    }
    EXPECT_EQ(wrong, 0);
    // Column 64 and row 64 lie just past the square and must stay black.
    ExpectPixels({ { kSide, 0, kBlack }, { 0, kSide, kBlack } });
}

TEST_F(Canvas, ShapeLargerThanTheWholeBufferIsDrawnWhole)
{
    // Three vertices per segment gives 48000 vertices, more than one 32768-vertex buffer. The
    // probes at 95 pixels out and at (230, 50), about 99 away, are spread around the circle; (270,
    // 120), 110 out, stays black.
    DrawCircleSector(Vector2{ 160, 120 }, 100.0f, 0.0f, 360.0f, 16000, kWhite);   // 48000 vertices
    Snapshot();
    ExpectPixels({ { 160, 120, kWhite }, { 255, 120, kWhite }, { 65, 120, kWhite }, { 160, 215, kWhite }, { 160, 25, kWhite },
                   { 230, 50, kWhite }, { 90, 190, kWhite }, { 270, 120, kBlack } });
}

// The parts drawn after each flush of the buffer still know the shape is translucent: drawn
// without blending, a part would leave white pixels instead of grey ones
TEST_F(Canvas, TranslucentShapeLargerThanTheWholeBufferBlendsInEveryPart)
{
    const Color grey = { 128, 128, 128, 255 };
    // White at alpha 128 over black blends to 128 in every colour channel, within a tolerance of
    // 2.
    DrawCircleSector(Vector2{ 160, 120 }, 100.0f, 0.0f, 360.0f, 16000, Color{ 255, 255, 255, 128 });
    Snapshot();
    ExpectPixels({ { 160, 120, grey }, { 255, 120, grey }, { 65, 120, grey }, { 160, 215, grey }, { 160, 25, grey },
                   { 230, 50, grey }, { 90, 190, grey }, { 270, 120, kBlack } }, 2);
}

TEST_F(Canvas, TexturedCallsSampleTheirTextureTimesTheVertexColour)
{
    // A 1x1 yellow texture, made here directly (on the thread holding the context): the texture
    // loader is not part of the batch
    const unsigned char yellow[4] = { 255, 255, 0, 255 };
    GLuint texture;
    ContextRun([&] {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // A 1x1 image with nearest filtering samples the same texel at any coordinate. With
        // GL_NEAREST as the min filter, the texture is complete without mipmaps.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, yellow);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    });

    auto triangle = [](float x, Color tint) {
        RenderReserve(3);
        // (0.5, 0.5) is the centre of the single texel.
        RenderVertex(x, 10, 0.5f, 0.5f, tint);
        RenderVertex(x, 60, 0.5f, 0.5f, tint);
        RenderVertex(x + 50, 60, 0.5f, 0.5f, tint);
    };
    RenderBegin(RENDER_TRIANGLES, texture);
    triangle(10, kWhite);                       // yellow texel, white tint: yellow
    triangle(80, kGreen);                       // yellow times green: green
    RenderBegin(RENDER_TRIANGLES, 0);           // 0: the white texture
    triangle(150, kRed);
    RenderBegin(RENDER_TRIANGLES, texture);
    // Yellow (255, 255, 0) times blue (0, 0, 255) is (0, 0, 0), channel by channel.
    triangle(220, kBlue);                       // yellow times blue: black
    Snapshot();
    // The texture is deleted only after Snapshot has flushed the draws that sample it.
    ContextRun([&] { glDeleteTextures(1, &texture); });
    ExpectPixels({ { 15, 50, Color{ 255, 255, 0, 255 } }, { 85, 50, kGreen }, { 155, 50, kRed }, { 225, 50, kBlack } });
}

TEST(OutsideWindow, CallsDoNothingAndAnswerNeutralValues)
{
    // No window is opened here. Each call below is expected to return without effect, and each
    // query to answer zero, false or empty.
    SetTraceLogLevel(LOG_ERROR);
    EXPECT_FALSE(IsWindowReady());
    EXPECT_TRUE(WindowShouldClose());
    BeginDrawing();
    ClearBackground(kRed);
    DrawRectangle(0, 0, 10, 10, kRed);
    DrawCircle(5, 5, 3.0f, kRed);
    Vector2 points[3] = { { 0, 0 }, { 1, 1 }, { 2, 2 } };
    DrawLineStrip(points, 3, kRed);
    BeginMode2D(Camera2D{ { 0, 0 }, { 0, 0 }, 0.0f, 1.0f });
    EndMode2D();
    BeginScissorMode(0, 0, 1, 1);
    EndScissorMode();
    EndDrawing();
    SetWindowState(FLAG_WINDOW_RESIZABLE);
    ClearWindowState(FLAG_WINDOW_RESIZABLE);
    SetWindowTitle("none");
    SetWindowSize(10, 10);
    ToggleFullscreen();
    MaximizeWindow();
    MinimizeWindow();
    RestoreWindow();
    CloseWindow();
    EXPECT_EQ(GetMonitorCount(), 0);
    EXPECT_EQ(GetMonitorWidth(0), 0);
    EXPECT_EQ(GetScreenWidth(), 0);
    EXPECT_EQ(GetTime(), 0.0);
    EXPECT_TRUE(RenderReadScreenPixels(10, 10).empty());
    EXPECT_FALSE(RenderIsReady());
}

TEST(WindowLifecycle, ClosesAndOpensAgain)
{
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(200, 100, "first");
    ASSERT_TRUE(IsWindowReady());
    EXPECT_EQ(GetScreenWidth(), 200);
    EXPECT_EQ(GetScreenHeight(), 100);
    EXPECT_FALSE(WindowShouldClose());
    CloseWindow();
    EXPECT_FALSE(IsWindowReady());
    EXPECT_TRUE(WindowShouldClose());

    // The second window has a different size and must draw after the first one was closed.
    InitWindow(120, 80, "second");
    ASSERT_TRUE(IsWindowReady());
    EXPECT_EQ(GetScreenWidth(), 120);
    BeginDrawing();
    ClearBackground(kBlack);
    DrawRectangle(0, 0, 10, 10, kRed);
    RenderFlush();
    std::vector<Color> pixels = RenderReadScreenPixels(120, 80);
    ASSERT_EQ(pixels.size(), 120u*80u);
    // Pixel (5, 5) of the 120-wide read is at index 5·120 + 5 = 605.
    EXPECT_TRUE(Same(pixels[5*120 + 5], kRed));
    EndDrawing();
    CloseWindow();
}

TEST(WindowLifecycle, SetWindowIconRefusesImagesWithoutPixelsOrOfAnotherFormat)
{
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(100, 100, "icon");
    ASSERT_TRUE(IsWindowReady());
    // A null pixel pointer and a grayscale format are both expected to be turned down; the 16x16
    // RGBA image of 1024 bytes is accepted.
    SetWindowIcon(Image{ nullptr, 16, 16, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 });   // refused, no crash
    unsigned char grey[16*16] = {};
    SetWindowIcon(Image{ grey, 16, 16, 1, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE });      // refused
    std::vector<unsigned char> rgba(16*16*4, 200);
    SetWindowIcon(Image{ rgba.data(), 16, 16, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 });
    CloseWindow();
}

} // namespace

namespace {

TEST(WindowLifecycle, ConfigurationFlagsShapeTheNewWindow)
{
    SetTraceLogLevel(LOG_WARNING);
    // Flags set before InitWindow shape the window it creates.
    SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_WINDOW_UNDECORATED | FLAG_WINDOW_HIDDEN | FLAG_MSAA_4X_HINT |
                   FLAG_VSYNC_HINT | FLAG_WINDOW_TOPMOST | FLAG_WINDOW_MINIMIZED);
    InitWindow(160, 120, "flags");
    ASSERT_TRUE(IsWindowReady());
    EXPECT_TRUE(IsWindowState(FLAG_WINDOW_RESIZABLE));
    EXPECT_TRUE(IsWindowState(FLAG_WINDOW_UNDECORATED));
    EXPECT_TRUE(IsWindowState(FLAG_WINDOW_TOPMOST));
    EXPECT_TRUE(IsWindowHidden());
    EXPECT_FALSE(IsWindowMinimized()) << "minimised cannot be asked for at creation";

    // Drawing works with a multisampled framebuffer too
    BeginDrawing();
    ClearBackground(kBlack);
    DrawRectangle(10, 10, 20, 20, kRed);
    RenderFlush();
    std::vector<Color> pixels = RenderReadScreenPixels(160, 120);
    ASSERT_EQ(pixels.size(), 160u*120u);
    // Pixel (20, 20), at index 20·160 + 20 = 3220, lies inside the square 10..29.
    EXPECT_TRUE(Same(pixels[20*160 + 20], kRed));
    EndDrawing();

    // Clearing the hidden flag shows the window, and each of the other flags must read back as
    // cleared.
    ClearWindowState(FLAG_WINDOW_HIDDEN | FLAG_WINDOW_RESIZABLE | FLAG_WINDOW_UNDECORATED | FLAG_WINDOW_TOPMOST |
                     FLAG_VSYNC_HINT);
    EXPECT_FALSE(IsWindowHidden());
    EXPECT_FALSE(IsWindowState(FLAG_WINDOW_RESIZABLE | FLAG_WINDOW_UNDECORATED | FLAG_WINDOW_TOPMOST | FLAG_VSYNC_HINT));
    CloseWindow();
}

TEST(WindowLifecycle, FullscreenTogglesAndComesBackToTheWindowSize)
{
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(320, 240, "fullscreen");
    ASSERT_TRUE(IsWindowReady());
    ToggleFullscreen();
    EXPECT_TRUE(IsWindowFullscreen());
    EXPECT_TRUE(IsWindowState(FLAG_FULLSCREEN_MODE));
    // A few frames let fullscreen take effect before other state is changed.
    for (int i = 0; i < 5; i++) { BeginDrawing(); EndDrawing(); }
    SetWindowState(FLAG_WINDOW_ALWAYS_RUN);
    EXPECT_TRUE(IsWindowFullscreen()) << "setting another flag leaves fullscreen alone";
    ClearWindowState(FLAG_FULLSCREEN_MODE);
    EXPECT_FALSE(IsWindowFullscreen());
    // The window size may come back only after some frames, so up to 20 are drawn, stopping as
    // soon as the width is 320 again.
    for (int i = 0; i < 20 && GetScreenWidth() != 320; i++) { BeginDrawing(); EndDrawing(); }
    EXPECT_EQ(GetScreenWidth(), 320);
    EXPECT_EQ(GetScreenHeight(), 240);
    CloseWindow();
}

} // namespace
