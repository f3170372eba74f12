// The gesture detector. One pointer (the mouse) gives tap, double tap, hold, drag and the four
// swipes; two pointers give hold and pinch. Distances are in normalised screen units (x over the
// width, y over the height), times in milliseconds.

#include "input/gestures.h"

#include <cmath>

// Minimum drag distance per millisecond since the swipe timer started for a release to count as a
// swipe; example: 0.2 covered in 100 ms gives 0.002, a swipe.
static constexpr float SWIPE_FORCE = 0.0005f;       // drag distance per millisecond for a swipe
// A hold becomes a drag once the pointer is at least this far from the hold's anchor
// (downPositionA).
static constexpr float MINIMUM_DRAG = 0.015f;
// With two points, either point moving at least this far between two moves makes a pinch; less
// keeps or restarts the hold.
static constexpr float MINIMUM_PINCH = 0.005f;
static constexpr double TAP_TIMEOUT = 300.0;        // ms: double-tap window, drag-to-hold timeout
// A second press must land within this distance of the first press's position to be a double tap.
static constexpr float DOUBLETAP_RANGE = 0.03f;
// The default enabling mask, restored by GestureReset.
static constexpr unsigned int ALL_GESTURES = 0x3FF;

namespace {

// All detector state in one value, so GestureReset can restore every field, the enabling mask
// included, by assigning a fresh one.
struct GestureState {
    int current = GESTURE_NONE;
    unsigned int enabledFlags = ALL_GESTURES;
    struct {
        int firstId = -1;
        int pointCount = 0;
        // Time of the last press, refreshed by every move while dragging; GestureUpdate and the
        // double-tap test compare it against TAP_TIMEOUT.
        double eventTime = 0.0;
        // Set to the press position on each press and overwritten on release only while dragging,
        // so other releases measure no drag from it.
        Vector2 upPosition = {};
        Vector2 downPositionA = {}, downPositionB = {};
        // The fixed origin of drag.vector for the whole press; zeroed on release.
        Vector2 downDragPosition = {};
        Vector2 moveDownPositionA = {}, moveDownPositionB = {};
        int tapCounter = 0;
    } touch;
    struct {
        // Set when a stalled drag falls back to hold; the next move moves the anchor there, so a
        // renewed drag is measured from where it stalled.
        bool resetRequired = false;
        double startTime = 0.0;
    } hold;
    struct {
        Vector2 vector = {};
        float angle = 0.0f, distance = 0.0f, intensity = 0.0f;
    } drag;
    struct {
        // Cleared on release and set by the first move after it; intensity divides by the time
        // since startTime.
        bool started = false;
        double startTime = 0.0;
    } swipe;
    struct {
        Vector2 vector = {};
        float angle = 0.0f, distance = 0.0f;
    } pinch;
};

} // namespace

static GestureState gestures;

static float Distance(Vector2 a, Vector2 b)
{
    float dx = b.x - a.x, dy = b.y - a.y;
    return sqrtf(dx*dx + dy*dy);
}

// Angle of the line from `from` to `to` in degrees, 0 to 360, growing clockwise on screen
// (y grows downwards); callers take 360 minus it to count counter-clockwise.
static float Angle(Vector2 from, Vector2 to)
{
    float angle = atan2f(to.y - from.y, to.x - from.x)*(180.0f/(float)M_PI);
    if (angle < 0.0f) angle += 360.0f;
    return angle;
}

static void ProcessOnePoint(const GestureEvent &event, double now)
{
    GestureState &g = gestures;
    const Vector2 position = event.position[0];

    // Double tap example: a press at 1000 ms is a tap (counter 1); its release with no drag gives
    // none; a press at 1200 ms within 0.03 of the first gives double tap. Each test needs current
    // to be none, i.e. released, first.
    if (event.touchAction == GESTURE_TOUCH_DOWN) {
        g.touch.tapCounter++;
        if (g.current == GESTURE_NONE && g.touch.tapCounter >= 2 && now - g.touch.eventTime < TAP_TIMEOUT &&
            Distance(g.touch.downPositionA, position) < DOUBLETAP_RANGE) {
            g.current = GESTURE_DOUBLETAP;
            g.touch.tapCounter = 0;
        } else {
            g.current = GESTURE_TAP;
            g.touch.tapCounter = 1;
        }
        g.touch.downPositionA = position;
        g.touch.downDragPosition = position;
        g.touch.upPosition = g.touch.downPositionA;
        g.touch.eventTime = now;
        g.touch.firstId = event.pointerId[0];
        g.drag.vector = {};
    } else if (event.touchAction == GESTURE_TOUCH_UP) {
        if (g.current == GESTURE_DRAG) g.touch.upPosition = position;

        g.drag.distance = Distance(g.touch.downPositionA, g.touch.upPosition);
        // No moves since the last release leave startTime old, giving a small intensity.
        g.drag.intensity = g.drag.distance/(float)(now - g.swipe.startTime);
        g.swipe.started = false;

        // The release must come from the pointer that pressed.
        if (g.drag.intensity > SWIPE_FORCE && g.touch.firstId == event.pointerId[0]) {
            // Turns the clockwise screen angle into a counter-clockwise one; example: release
            // straight above the press gives atan2 of a negative y, 270, so 90, a swipe up.
            g.drag.angle = 360.0f - Angle(g.touch.downPositionA, g.touch.upPosition);
            const float a = g.drag.angle;
            // Angles between 300 and 330, and exactly 30, 120, 210 or 300, give none.
            if (a < 30.0f || a > 330.0f) g.current = GESTURE_SWIPE_RIGHT;
            else if (a > 30.0f && a < 120.0f) g.current = GESTURE_SWIPE_UP;
            else if (a > 120.0f && a < 210.0f) g.current = GESTURE_SWIPE_LEFT;
            else if (a > 210.0f && a < 300.0f) g.current = GESTURE_SWIPE_DOWN;
            else g.current = GESTURE_NONE;
        } else {
            g.drag.distance = 0.0f;
            g.drag.intensity = 0.0f;
            g.drag.angle = 0.0f;
            g.current = GESTURE_NONE;
        }

        g.touch.downDragPosition = {};
        g.touch.pointCount = 0;
    } else if (event.touchAction == GESTURE_TOUCH_MOVE) {
        // Keeps a moving drag's timestamp fresh so GestureUpdate does not drop it to hold.
        if (g.current == GESTURE_DRAG) g.touch.eventTime = now;

        // The swipe timer starts at the first move after a release, button held or not
        if (!g.swipe.started) {
            g.swipe.startTime = now;
            g.swipe.started = true;
        }

        g.touch.moveDownPositionA = position;

        if (g.current == GESTURE_HOLD) {
            // Consumes resetRequired on the first move after the fallback.
            if (g.hold.resetRequired) g.touch.downPositionA = position;
            g.hold.resetRequired = false;

            if (Distance(g.touch.downPositionA, g.touch.moveDownPositionA) >= MINIMUM_DRAG) {
                g.touch.eventTime = now;
                g.current = GESTURE_DRAG;
            }
        }

        g.drag.vector = { g.touch.moveDownPositionA.x - g.touch.downDragPosition.x,
                          g.touch.moveDownPositionA.y - g.touch.downDragPosition.y };
    }
}

static void ProcessTwoPoints(const GestureEvent &event, double now)
{
    GestureState &g = gestures;

    // Current and previous positions start equal so the first move is measured from the press.
    if (event.touchAction == GESTURE_TOUCH_DOWN) {
        g.touch.downPositionA = g.touch.moveDownPositionA = event.position[0];
        g.touch.downPositionB = g.touch.moveDownPositionB = event.position[1];
        g.pinch.vector = { g.touch.downPositionB.x - g.touch.downPositionA.x,
                           g.touch.downPositionB.y - g.touch.downPositionA.y };
        g.current = GESTURE_HOLD;
        g.hold.startTime = now;
    } else if (event.touchAction == GESTURE_TOUCH_MOVE) {
        // The separation before this move; compared below with the separation after it.
        g.pinch.distance = Distance(g.touch.moveDownPositionA, g.touch.moveDownPositionB);

        g.touch.downPositionA = g.touch.moveDownPositionA;
        g.touch.downPositionB = g.touch.moveDownPositionB;
        g.touch.moveDownPositionA = event.position[0];
        g.touch.moveDownPositionB = event.position[1];
        g.pinch.vector = { g.touch.moveDownPositionB.x - g.touch.moveDownPositionA.x,
                           g.touch.moveDownPositionB.y - g.touch.moveDownPositionA.y };

        if (Distance(g.touch.downPositionA, g.touch.moveDownPositionA) >= MINIMUM_PINCH ||
            Distance(g.touch.downPositionB, g.touch.moveDownPositionB) >= MINIMUM_PINCH) {
            float newDistance = Distance(g.touch.moveDownPositionA, g.touch.moveDownPositionB);
            // Example: 0.30 apart before, 0.25 after gives pinch in.
            g.current = (newDistance < g.pinch.distance) ? GESTURE_PINCH_IN : GESTURE_PINCH_OUT;
        } else {
            g.current = GESTURE_HOLD;
            g.hold.startTime = now;
        }

        g.pinch.angle = 360.0f - Angle(g.touch.moveDownPositionA, g.touch.moveDownPositionB);
    } else if (event.touchAction == GESTURE_TOUCH_UP) {
        // Any two-point release ends the gesture outright, with no swipe test.
        g.pinch.distance = 0.0f;
        g.pinch.angle = 0.0f;
        g.pinch.vector = {};
        g.touch.pointCount = 0;
        g.current = GESTURE_NONE;
    }
}

void GestureProcessEvent(const GestureEvent &event, double nowMs)
{
    // Stored before dispatch; an event with no points changes only this count.
    gestures.touch.pointCount = event.pointCount;

    if (event.pointCount == 1) ProcessOnePoint(event, nowMs);
    else if (event.pointCount >= 2) ProcessTwoPoints(event, nowMs);
}

void GestureUpdate(double nowMs)
{
    GestureState &g = gestures;

    // Only single-point gestures age here; a two-point hold or pinch is left as it is.
    if (g.touch.pointCount < 2) {
        // A tap or double tap reads for one poll, then becomes hold.
        if (g.current == GESTURE_TAP || g.current == GESTURE_DOUBLETAP) {
            g.current = GESTURE_HOLD;
            g.hold.startTime = nowMs;
        }
        if (nowMs - g.touch.eventTime > TAP_TIMEOUT && g.current == GESTURE_DRAG) {
            g.current = GESTURE_HOLD;
            g.hold.startTime = nowMs;
            g.hold.resetRequired = true;
        }
    }

    // A swipe likewise reads for one poll only.
    if (g.current == GESTURE_SWIPE_RIGHT || g.current == GESTURE_SWIPE_LEFT ||
        g.current == GESTURE_SWIPE_UP || g.current == GESTURE_SWIPE_DOWN) {
        g.current = GESTURE_NONE;
    }
}

void GestureReset(void)
{
    gestures = GestureState{};
}

int GestureCurrent(void)
{
    return gestures.current;
}

// Enable a set of gestures using flags; the others are still tracked, only hidden
void SetGesturesEnabled(unsigned int flags)
{
    gestures.enabledFlags = flags;
}

// Get latest detected gesture, masked by the enabled set
int GetGestureDetected(void)
{
    // A gesture whose bit is not enabled reads 0, while detection goes on unchanged.
    return (int)(gestures.enabledFlags & (unsigned int)gestures.current);
}
