// The C++ twin of bench/shapes.rb: the "shapes" scene (circles with DrawCircle, 36 segments) or,
// given "shapes10", the "shapes10" scene (10-segment sectors over 0 to 360 degrees).
//   shapes_twin N [shapes10] [--first-frame]

#include "bench/lib/frame_clock.h"

namespace {

// Position in whole pixels and colour of one rectangle or circle; the ints go straight to
// DrawRectangle and DrawCircle and become floats only for the sector centre.
struct Shape {
    int x, y;
    Color colour;
};

// Overrides only Draw, so the base Update ignores dt and every frame redraws the same shapes.
class Shapes : public FrameClockScene {
public:
    // All rectangles draw from the seeded generator before any circle, so the loop order fixes
    // every position and colour a run gets.
    Shapes(int n, int segments) : segments_(segments), rectangles_((size_t)n), circles_((size_t)n)
    {
        for (Shape &r : rectangles_) {
            // Both bounds are inclusive, so x tops out at 1270 and a 10-pixel square ends at 1280,
            // the window's edge.
            int x = FrameClockUniform(0, 1270), y = FrameClockUniform(0, 710);
            r = Shape{ x, y, FrameClockRandomColour() };
        }
        for (Shape &c : circles_) {
            // A radius-5 circle centred between 5 and 1275 stays inside the 1280-pixel width; 715
            // does the same for 720.
            int x = FrameClockUniform(5, 1275), y = FrameClockUniform(5, 715);
            c = Shape{ x, y, FrameClockRandomColour() };
        }
    }

    void Draw() override
    {
        for (const Shape &r : rectangles_) DrawRectangle(r.x, r.y, 10, 10, r.colour);
        // main passes 10 for "shapes10" and 0 for any other scene, which selects DrawCircle.
        if (segments_ > 0) {
            for (const Shape &c : circles_)
                DrawCircleSector(Vector2{ (float)c.x, (float)c.y }, 5.0f, 0.0f, 360.0f, segments_, c.colour);
        } else {
            for (const Shape &c : circles_) DrawCircle(c.x, c.y, 5.0f, c.colour);
        }
    }

private:
    int segments_;
    std::vector<Shape> rectangles_, circles_;
};

} // namespace

int main(int argc, char **argv)
{
    FrameClockArgs args = ParseFrameClockArgs(argc, argv);
    const bool sectors = args.scene && strcmp(args.scene, "shapes10") == 0;
    return RunFrameClock(sectors ? "shapes10" : "shapes", args, [sectors](int n) {
        return std::unique_ptr<FrameClockScene>(new Shapes(n, sectors ? 10 : 0));
    });
}
