// The gesture detector: tap, double tap, hold, drag, four swipes and pinch, recognised from
// pointer events. Pure: positions come in normalised to the screen (0..1 per axis) and times
// in milliseconds on a monotonic clock, so it runs the same from the mouse and from a test.
#pragma once

#include "engine.h"

// The gesture bits (GESTURE_*) are engine.h's Gestures.

enum GestureTouchAction {
    GESTURE_TOUCH_UP = 0,
    GESTURE_TOUCH_DOWN = 1,
    GESTURE_TOUCH_MOVE = 2
};

constexpr int GESTURE_MAX_POINTS = 2;

struct GestureEvent {
    int touchAction;                            // GestureTouchAction
    int pointCount;
    int pointerId[GESTURE_MAX_POINTS];
    Vector2 position[GESTURE_MAX_POINTS];       // normalised screen positions
};

// Feeds one pointer event taken at `nowMs`.
void GestureProcessEvent(const GestureEvent &event, double nowMs);

// The first step of every input poll: tap and double tap become hold, a drag with no move for
// longer than the tap timeout becomes hold, a swipe ends.
void GestureUpdate(double nowMs);

// Back to no gesture, all gestures enabled.
void GestureReset(void);

// The gesture found so far, before the enabling mask (GetGestureDetected applies it).
int GestureCurrent(void);
