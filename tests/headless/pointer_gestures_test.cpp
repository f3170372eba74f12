// Gestures made with the mouse through the platform's events, timed by the null clock: the
// detector's thresholds as a person meets them in a 320 x 240 window (distances are fractions
// of the window's width and height; times are the frames' poll times).

#include "null_window.h"
#include "input/gestures.h"

#include <vector>

namespace {

class PointerGestures : public NullWindow {
protected:
    // A frame whose poll comes `ms` after the last one's
    static void After(double ms, const std::vector<PlatformEvent> &events = {}) { Frame(events, ms/1000.0); }
};

TEST_F(PointerGestures, APressTapsForOneFrameThenHoldsUntilReleased)
{
    After(16, { Motion(160, 120) });
    After(16, { Button(0, true) });
    EXPECT_EQ(GetGestureDetected(), GESTURE_TAP);
    After(16);
    EXPECT_EQ(GetGestureDetected(), GESTURE_HOLD);
    After(2000);
    EXPECT_EQ(GetGestureDetected(), GESTURE_HOLD);
    After(16, { Button(0, false) });
    EXPECT_EQ(GetGestureDetected(), GESTURE_NONE);
}

// A second press within 300 ms of the first and within 3 % of the window is a double tap
TEST_F(PointerGestures, ASecondPressNearAndSoonIsADoubleTap)
{
    struct Case { double gapMs; float dx; int expected; };
    const Case cases[] = {
        { 100, 0, GESTURE_DOUBLETAP },
        { 100, 9, GESTURE_DOUBLETAP },          // 9/320: 2.8 %
        { 100, 10, GESTURE_TAP },               // 10/320: 3.1 %
        { 290, 0, GESTURE_DOUBLETAP },
        { 310, 0, GESTURE_TAP },
    };
    for (const Case &c : cases) {
        Reopen();
        After(16, { Motion(160, 120) });
        After(16, { Button(0, true) });
        After(16, { Button(0, false) });
        After(c.gapMs - 16, { Motion(160 + c.dx, 120, c.dx, 0), Button(0, true) });
        EXPECT_EQ(GetGestureDetected(), c.expected) << "gap " << c.gapMs << " ms, " << c.dx << " px";
        After(16, { Button(0, false) });
    }
}

// Held, the pointer drags once it has moved 1.5 % of the window from where it went down
TEST_F(PointerGestures, AHeldPointerDragsPastTheMinimumDistance)
{
    struct Case { float dx, dy; int expected; };
    const Case cases[] = {
        { 4, 0, GESTURE_HOLD },                 // 4/320: 1.25 %
        { 5, 0, GESTURE_DRAG },                 // 5/320: 1.56 %
        { 0, 3, GESTURE_HOLD },                 // 3/240: 1.25 %
        { 0, 4, GESTURE_DRAG },                 // 4/240: 1.67 %
    };
    for (const Case &c : cases) {
        Reopen();
        After(16, { Motion(160, 120) });
        After(16, { Button(0, true) });
        After(16);
        After(16, { Motion(160 + c.dx, 120 + c.dy, c.dx, c.dy) });
        EXPECT_EQ(GetGestureDetected(), c.expected) << c.dx << "," << c.dy;
    }
}

TEST_F(PointerGestures, ADragStillForMoreThan300MsFallsBackToHold)
{
    After(16, { Motion(160, 120) });
    After(16, { Button(0, true) });
    After(16);
    After(16, { Motion(200, 120, 40, 0) });
    EXPECT_EQ(GetGestureDetected(), GESTURE_DRAG);
    After(290);
    EXPECT_EQ(GetGestureDetected(), GESTURE_DRAG);
    After(20);
    EXPECT_EQ(GetGestureDetected(), GESTURE_HOLD);
}

// A release after a drag is a swipe in its direction when the pointer covered more than 0.05 %
// of the window per millisecond since its first move
TEST_F(PointerGestures, AQuickReleaseAfterADragIsASwipe)
{
    struct Case { const char *name; float dx, dy; int moves; double moveMs; int expected; };
    const Case cases[] = {
        { "right", 96, 0, 3, 16, GESTURE_SWIPE_RIGHT },         // 30 % of the width in 80 ms
        { "left", -96, 0, 3, 16, GESTURE_SWIPE_LEFT },
        { "up", 0, -72, 3, 16, GESTURE_SWIPE_UP },              // 30 % of the height
        { "down", 0, 72, 3, 16, GESTURE_SWIPE_DOWN },
        { "just fast enough", 96, 0, 5, 100, GESTURE_SWIPE_RIGHT },  // 0.3 in 532 ms
        { "too slow", 96, 0, 6, 100, GESTURE_NONE },                 // 0.3 in 632 ms
    };
    for (const Case &c : cases) {
        Reopen();
        After(16, { Motion(160, 120) });                // the swipe's clock starts here
        After(16, { Button(0, true) });
        for (int i = 1; i <= c.moves; i++) {
            After(c.moveMs, { Motion(160 + c.dx*i/c.moves, 120 + c.dy*i/c.moves, c.dx/c.moves, c.dy/c.moves) });
        }
        EXPECT_EQ(GetGestureDetected(), GESTURE_DRAG) << c.name;
        After(16, { Button(0, false) });
        EXPECT_EQ(GetGestureDetected(), c.expected) << c.name;
        After(16);
        EXPECT_EQ(GetGestureDetected(), GESTURE_NONE) << c.name << ": a swipe lasts one frame";
    }
}

} // namespace
