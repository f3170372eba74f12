// Everything the engine needs from the operating system's window layer: the window and its
// OpenGL 3.3 (on the web WebGL2) context, events, buffer swaps, the frame boundary, time, sleep
// and monitors. core/ calls these; platform/sdl/ implements them (its desktop/ and web/ files
// for what differs between the two) and is the only code that uses SDL's video and event API.
#pragma once

#include "engine.h"

// Window and context. `flags` are the FLAG_* bits read at creation (fullscreen, hidden,
// undecorated, resizable, topmost, MSAA, high DPI). A width or height of 0 takes the primary
// monitor's; the window is centred on that monitor. Reports the size it used and the primary
// monitor's current mode.
struct PlatformWindowInfo {
    int width, height;
    int displayWidth, displayHeight;
    int x, y;                   // where the window was placed (its windowed position)
};
bool PlatformInit(int width, int height, const char *title, unsigned int flags, PlatformWindowInfo *info);
void PlatformClose(void);
bool PlatformIsOpen(void);

// Events. A poll drains every pending event into the input state (input/input.h) and the window
// state (core/core.h). A wait blocks until at least one event arrives, then drains like a poll
// but without starting a new input frame. These event callbacks are the only includes that point
// from platform/ back at the folders that call it (core/, input/).
void PlatformPollEvents(void);
void PlatformWaitEvents(void);

// The GL context is current on one thread at a time: the renderer moves it to its own thread.
// Swapping, and the swap interval it applies, happen on the thread that holds the context.
void PlatformReleaseContext(void);
bool PlatformMakeContextCurrent(void);
void PlatformSwapBuffers(void);
void PlatformSetSwapInterval(int interval);     // 0: no vsync, 1: vsync, from the next swap on

// Seconds on a monotonic high-resolution clock since PlatformInit or the last restart (0
// without a window).
double PlatformGetTime(void);
void PlatformRestartClock(void);
void PlatformSleep(double seconds);

// The frame boundary, after the frame has been handed to the screen: waits until `deadline` on
// the platform clock (0: no deadline) and gives the system its turn. On the desktop that is
// sleeping most of the way and spinning the last millisecond; in the browser every frame ends by
// yielding to the page until its next animation frame (and on until the deadline). True when
// time was spent waiting.
bool PlatformEndFrame(double deadline);

// Window management
void PlatformSetTitle(const char *title);
void PlatformSetPosition(int x, int y);
Vector2 PlatformGetPosition(void);
void PlatformSetSize(int width, int height);
void PlatformGetSize(int *width, int *height);          // logical window size
void PlatformGetDrawableSize(int *width, int *height);  // framebuffer pixels
void PlatformSetMinMaxSize(int minWidth, int minHeight, int maxWidth, int maxHeight);
void PlatformSetResizable(bool resizable);
void PlatformSetDecorated(bool decorated);
void PlatformSetVisible(bool visible);
void PlatformSetTopmost(bool topmost);
void PlatformMinimize(void);
void PlatformMaximize(void);
void PlatformRestore(void);
// Exclusive fullscreen on `monitor` at (width, height), or back to a window at (x, y).
bool PlatformSetFullscreen(int monitor, int width, int height);
void PlatformSetWindowed(int x, int y, int width, int height);
// Copies an 8-bit RGBA image into the window icon.
void PlatformSetIcon(const unsigned char *rgba, int width, int height);

// Monitors, in the system's order. Functions taking an index answer false for a bad one.
int PlatformGetMonitorCount(void);
int PlatformGetWindowMonitor(void);             // the monitor holding most of the window
bool PlatformGetMonitorBounds(int monitor, int *x, int *y, int *width, int *height);
bool PlatformGetMonitorWorkArea(int monitor, int *x, int *y, int *width, int *height);
bool PlatformGetMonitorCurrentMode(int monitor, int *width, int *height, int *refreshRate);
bool PlatformGetMonitorLargestMode(int monitor, int *width, int *height);   // false when no modes
// Smallest mode at least width x height (falls back to the current mode).
bool PlatformGetMonitorClosestMode(int monitor, int width, int height, int *modeWidth, int *modeHeight);
const char *PlatformGetMonitorName(int monitor);
