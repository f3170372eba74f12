// The gesture detector driven by synthetic pointer events and times, the way the input poll
// drives it: GestureUpdate at the start of each poll, then that poll's events.

#include "input/gestures.h"

#include <gtest/gtest.h>

namespace {

// One pointer with id 0 at the given position; every other field is zeroed.
GestureEvent Pointer(int action, float x, float y)
{
    GestureEvent event = {};
    event.touchAction = action;
    event.pointCount = 1;
    event.pointerId[0] = 0;
    event.position[0] = { x, y };
    return event;
}

// Two pointers with ids 0 and 1, both moving under the same action.
GestureEvent TwoPointers(int action, Vector2 a, Vector2 b)
{
    GestureEvent event = {};
    event.touchAction = action;
    event.pointCount = 2;
    event.pointerId[0] = 0;
    event.pointerId[1] = 1;
    event.position[0] = a;
    event.position[1] = b;
    return event;
}

class Gestures : public ::testing::Test {
protected:
    // The detector's state is reset before every test, so no test inherits another's press or
    // timers.
    void SetUp() override { GestureReset(); }

    // The test's clock in milliseconds; only Poll moves it, and every event is stamped with it.
    double now = 1000.0;
    // Down, Up and Move each send one single-pointer event at the current time, without polling.
    void Down(float x, float y) { GestureProcessEvent(Pointer(GESTURE_TOUCH_DOWN, x, y), now); }
    void Up(float x, float y)   { GestureProcessEvent(Pointer(GESTURE_TOUCH_UP, x, y), now); }
    void Move(float x, float y) { GestureProcessEvent(Pointer(GESTURE_TOUCH_MOVE, x, y), now); }
    // A new poll `ms` later
    void Poll(double ms) { now += ms; GestureUpdate(now); }
};

// The tap shows in the poll of the press; the next GestureUpdate turns it into a hold, which lasts
// until the release.
TEST_F(Gestures, PressGivesTapForOnePollThenHoldUntilRelease)
{
    EXPECT_EQ(GetGestureDetected(), GESTURE_NONE);
    Poll(16); Down(0.5f, 0.5f);
    EXPECT_EQ(GetGestureDetected(), GESTURE_TAP);
    Poll(16);
    EXPECT_EQ(GetGestureDetected(), GESTURE_HOLD);
    Poll(500);
    EXPECT_EQ(GetGestureDetected(), GESTURE_HOLD);
    Poll(16); Up(0.5f, 0.5f);
    EXPECT_EQ(GetGestureDetected(), GESTURE_NONE);
}

TEST_F(Gestures, ClickWithinOnePollIsNeverSeenAsTap)
{
    // The release arrives before any GestureUpdate, so the press never shows as a tap.
    Poll(16); Down(0.5f, 0.5f); Up(0.5f, 0.5f);
    EXPECT_EQ(GetGestureDetected(), GESTURE_NONE);
}

TEST_F(Gestures, SecondPressNearAndSoonIsDoubleTap)
{
    // The second press comes gapMs after the first: 16 ms to the release, then gapMs - 16 more. A
    // shift of 0.02 is near enough, 0.05 is not, and 400 ms is too late.
    struct Case { double gapMs; float dx; int expected; };
    const Case cases[] = {
        { 100.0, 0.0f,  GESTURE_DOUBLETAP },
        { 100.0, 0.02f, GESTURE_DOUBLETAP },
        { 100.0, 0.05f, GESTURE_TAP },          // outside the double-tap range
        { 400.0, 0.0f,  GESTURE_TAP },          // after the tap timeout (counted from the first press)
    };
    for (const Case &c : cases) {
        GestureReset();
        Poll(16); Down(0.5f, 0.5f);
        Poll(16); Up(0.5f, 0.5f);
        Poll(c.gapMs - 16); Down(0.5f + c.dx, 0.5f);
        EXPECT_EQ(GetGestureDetected(), c.expected) << "gap " << c.gapMs << " dx " << c.dx;
        Poll(16);
        EXPECT_EQ(GetGestureDetected(), GESTURE_HOLD);
    }
}

// From the press at 0.5, a move of 0.005 stays a hold and 0.02 becomes a drag; once the drag falls
// back to hold, distance is measured from the move that ended it, so 0.54 is 0.01 away and 0.56 is
// 0.03.
TEST_F(Gestures, MovingAwayWhileHeldDragsAndStillnessFallsBackToHold)
{
    Poll(16); Down(0.5f, 0.5f);
    Poll(16); Move(0.505f, 0.5f);               // below the minimum drag distance
    EXPECT_EQ(GetGestureDetected(), GESTURE_HOLD);
    Poll(16); Move(0.52f, 0.5f);
    EXPECT_EQ(GetGestureDetected(), GESTURE_DRAG);
    Poll(200); Move(0.53f, 0.5f);               // each move refreshes the drag timer
    Poll(200);
    EXPECT_EQ(GetGestureDetected(), GESTURE_DRAG);
    Poll(200);                                  // 400 ms without a move
    EXPECT_EQ(GetGestureDetected(), GESTURE_HOLD);
    Poll(16); Move(0.54f, 0.5f);                // re-anchored at this move: not far enough yet
    EXPECT_EQ(GetGestureDetected(), GESTURE_HOLD);
    Poll(16); Move(0.56f, 0.5f);
    EXPECT_EQ(GetGestureDetected(), GESTURE_DRAG);
}

TEST_F(Gestures, FastReleaseAfterDragIsSwipeInItsDirectionForOnePoll)
{
    struct Case { float dx, dy; int expected; };
    // Angles are measured with y flipped: (0.1, 0.3) is about 288 degrees, near straight down;
    // (0.2, 0.3) about 304, outside both the down and right sectors; (0.3, 0.1) about 342, near
    // right.
    const Case cases[] = {
        {  0.3f,  0.0f,  GESTURE_SWIPE_RIGHT },
        { -0.3f,  0.0f,  GESTURE_SWIPE_LEFT },
        {  0.0f, -0.3f,  GESTURE_SWIPE_UP },    // y grows downwards
        {  0.0f,  0.3f,  GESTURE_SWIPE_DOWN },
        {  0.1f,  0.3f,  GESTURE_SWIPE_DOWN },  // 288 degrees
        {  0.2f,  0.3f,  GESTURE_NONE },        // 304 degrees: between down and right
        {  0.3f,  0.1f,  GESTURE_SWIPE_RIGHT }, // 342 degrees
    };
    for (const Case &c : cases) {
        GestureReset();
        Poll(16); Down(0.4f, 0.4f);
        // Two moves, to the midpoint then the end, establish the drag before the release decides
        // the swipe.
        Poll(16); Move(0.4f + c.dx/2, 0.4f + c.dy/2);
        Poll(16); Move(0.4f + c.dx, 0.4f + c.dy);
        EXPECT_EQ(GetGestureDetected(), GESTURE_DRAG);
        Poll(16); Up(0.4f + c.dx, 0.4f + c.dy);
        EXPECT_EQ(GetGestureDetected(), c.expected) << c.dx << "," << c.dy;
        // The swipe lasts a single poll.
        Poll(16);
        EXPECT_EQ(GetGestureDetected(), GESTURE_NONE);
    }
}

TEST_F(Gestures, SlowReleaseIsNoSwipeAndTheSwipeClockStartsAtTheFirstMove)
{
    // A pointer that wandered for two seconds before the flick: the intensity counts that time
    Poll(16); Move(0.1f, 0.1f);
    // The first move, with no press, starts the swipe clock, so the release 2048 ms later is far
    // too slow for the 0.3 travelled.
    Poll(2000); Down(0.4f, 0.4f);
    Poll(16); Move(0.6f, 0.4f);
    Poll(16); Move(0.7f, 0.4f);
    Poll(16); Up(0.7f, 0.4f);
    EXPECT_EQ(GetGestureDetected(), GESTURE_NONE);

    // After that release the clock restarts at the next move
    Poll(16); Down(0.4f, 0.4f);
    // Here the clock starts at this move, so the same 0.3 is covered in 32 ms, fast enough for a
    // swipe.
    Poll(16); Move(0.6f, 0.4f);
    Poll(16); Move(0.7f, 0.4f);
    Poll(16); Up(0.7f, 0.4f);
    EXPECT_EQ(GetGestureDetected(), GESTURE_SWIPE_RIGHT);
}

TEST_F(Gestures, TwoPointersPinchInAndOut)
{
    // Two pointers pressed together give a hold at once, never a tap.
    Poll(16); GestureProcessEvent(TwoPointers(GESTURE_TOUCH_DOWN, { 0.4f, 0.5f }, { 0.6f, 0.5f }), now);
    EXPECT_EQ(GetGestureDetected(), GESTURE_HOLD);
    // The gap between the pointers shrinks from 0.2 to 0.1, a pinch in, then grows to 0.4, a pinch
    // out; the next move changes it by only 0.001, which falls back to hold.
    Poll(16); GestureProcessEvent(TwoPointers(GESTURE_TOUCH_MOVE, { 0.45f, 0.5f }, { 0.55f, 0.5f }), now);
    EXPECT_EQ(GetGestureDetected(), GESTURE_PINCH_IN);
    Poll(16); GestureProcessEvent(TwoPointers(GESTURE_TOUCH_MOVE, { 0.3f, 0.5f }, { 0.7f, 0.5f }), now);
    EXPECT_EQ(GetGestureDetected(), GESTURE_PINCH_OUT);
    Poll(16); GestureProcessEvent(TwoPointers(GESTURE_TOUCH_MOVE, { 0.301f, 0.5f }, { 0.7f, 0.5f }), now);
    EXPECT_EQ(GetGestureDetected(), GESTURE_HOLD);
    Poll(16); GestureProcessEvent(TwoPointers(GESTURE_TOUCH_UP, { 0.3f, 0.5f }, { 0.7f, 0.5f }), now);
    EXPECT_EQ(GetGestureDetected(), GESTURE_NONE);
}

TEST_F(Gestures, TheMaskHidesGesturesThatAreStillTracked)
{
    // GetGestureDetected reports only enabled gestures, while GestureCurrent shows what is tracked
    // underneath; enabling drag again reveals it without a new event.
    SetGesturesEnabled(GESTURE_TAP);
    Poll(16); Down(0.5f, 0.5f);
    EXPECT_EQ(GetGestureDetected(), GESTURE_TAP);
    Poll(16);
    EXPECT_EQ(GetGestureDetected(), GESTURE_NONE);      // hold, masked
    EXPECT_EQ(GestureCurrent(), GESTURE_HOLD);
    Poll(16); Move(0.6f, 0.5f);
    EXPECT_EQ(GetGestureDetected(), GESTURE_NONE);      // drag, masked
    SetGesturesEnabled(GESTURE_TAP | GESTURE_DRAG);
    EXPECT_EQ(GetGestureDetected(), GESTURE_DRAG);
    // All ten gesture bits are enabled again.
    SetGesturesEnabled(0x3FF);
}

} // namespace
