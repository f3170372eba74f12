// The window state shared by the core modules (window, frame, timing), and the window events
// the platform layer reports while it drains its event queue.
#pragma once

#include "engine.h"

struct CoreState {
    bool ready;                 // a window is open (InitWindow succeeded, CloseWindow not yet called)
    bool closeRequested;        // close button, quit request or exit key, until WindowShouldClose reads it
    bool closeEverRequested;    // the same, kept until the window is opened again
    bool scriptEndRequested;    // the host ends the script's loop; a newly opened window clears it
    bool fullscreen;
    bool resized;               // a size event arrived during the last poll
    unsigned int flags;         // FLAG_* bits: configuration before InitWindow, window state after
    int screenWidth, screenHeight;      // requested window size (logical pixels)
    int renderWidth, renderHeight;      // current framebuffer size in logical pixels
    int displayWidth, displayHeight;    // primary monitor's mode at creation
    int windowedX, windowedY;           // where the window goes back to when leaving fullscreen

    // Timing, in seconds on the platform clock
    double previous;            // last time stamp taken by BeginDrawing/EndDrawing
    double update;              // BeginDrawing minus the previous frame's last stamp
    double draw;                // BeginDrawing to the end of the swap
    double frame;               // the whole last frame: update + draw + wait
    double target;              // target frame time, 0 for none
    double deadline;            // when the last paced frame was due to end, 0 for none yet
};

extern CoreState CORE;

// Logs a warning (once per caller) and answers false when no window is open.
bool CoreRequireWindow(const char *caller);

// Window events, called by the platform layer during a poll or wait.
void CoreCloseRequestEvent(void);
void CoreWindowSizeEvent(int width, int height);
void CoreWindowMinimizedEvent(bool minimized);
void CoreWindowMaximizedEvent(bool maximized);
void CoreWindowFocusEvent(bool focused);
