// The null platform: the window layer of platform.h and input_platform.h with no operating
// system behind it, for tests that run without a display. The test drives it through these:
// events it queues reach the engine at the next PlatformPollEvents (or PlatformWaitEvents), in
// order, through the same dispatch as the SDL platform's; the clock reads what the test set.
//
//     InitWindow(320, 240, "test");                    // always succeeds; the clock reads 0
//     NullPushEvent({ .type = PLATFORM_EVENT_KEY, .key = 'A', .down = true });
//     BeginDrawing(); EndDrawing();                    // the poll at its end delivers the key
//     IsKeyPressed('A');                               // true
//
// The window system "confirms" at once: a size, minimise, maximise or restore request queues
// the event the engine then waits for. There is one 1280 x 720 monitor at 60 Hz.
#pragma once

#include "platform/events.h"
#include "platform/input_platform.h"

#include <vector>

// PlatformInit starts afresh: nothing queued, the clock at 0 with no read step, no lateness and
// no sleeps recorded, no swaps counted. Gamepads stay plugged in and the clipboard keeps its
// text, as they would on a real system.

// Events. Texts are copied. PlatformWaitEvents with nothing queued would block forever: it
// stops the program with a message instead.
void NullPushEvent(const PlatformEvent &event);
void NullDiscardEvents(void);

// The clock, in seconds. PlatformRestartClock also sets it to 0. A read answers the
// time set, then moves it on by the read step (0 unless set: code that spins on the clock
// until a moment, as the frame's last millisecond does, needs a step to get there). A sleep
// moves it on by the time asked for plus the lateness (0 unless set), and is recorded.
struct NullSleep {
    double start;               // when it was asked for
    double seconds;             // how long was asked for
};
void NullSetTime(double seconds);
void NullAdvanceTime(double seconds);
void NullSetReadStep(double seconds);
void NullSetSleepLateness(double seconds);
const std::vector<NullSleep> &NullSleeps(void);
void NullClearSleeps(void);

// How many times the frame was shown (PlatformSwapBuffers) since PlatformInit
int NullSwapCount(void);

// Gamepads: a reading for a slot (copied; its name too), or nullptr to unplug the slot.
// PlatformReadGamepad answers the last reading set.
void NullSetGamepad(int slot, const PlatformGamepadReading *reading);

// The pointer's state as the engine last set it
struct NullPointer {
    bool visible;
    bool relative;
    int shape;
    int warpX, warpY;           // the last warp
};
NullPointer NullGetPointer(void);
