// The null platform's window, clock and monitor: state in memory, a clock the test sets, and
// a window system that grants every request at once.

#include "platform/null/null_platform.h"
#include "platform/platform.h"
#include "platform/sleep_wait.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// The one monitor, which also gives the size that a width or height of 0 takes and the area the
// window is centred in.
static constexpr int MONITOR_WIDTH = 1280;
static constexpr int MONITOR_HEIGHT = 720;
static constexpr int MONITOR_REFRESH_RATE = 60;
// Reads of a clock that never moves, in a row: code spinning until a moment that never comes
static constexpr long STUCK_CLOCK_READS = 10000000;

// Kept across PlatformClose, so the title and size stay stored; the getters answer 0 while it is
// closed.
static struct {
    bool open = false;
    std::string title;
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
    int swaps = 0;
} window;

// readsInARow counts clock reads since the clock last moved by a set, an advance or a sleep.
static struct {
    double now = 0.0;
    double readStep = 0.0;
    double lateness = 0.0;
    long readsInARow = 0;
    std::vector<NullSleep> sleeps;
} timer;

bool PlatformInit(int width, int height, const char *title, unsigned int flags, PlatformWindowInfo *info)
{
    // A second PlatformInit fails until PlatformClose has run.
    if (window.open) return false;
    if (width <= 0) width = MONITOR_WIDTH;
    if (height <= 0) height = MONITOR_HEIGHT;
    // Centred and clamped to the monitor's corner: a 320 x 240 window goes to (480, 240), while
    // one 1600 wide gets (1280 - 1600)/2 = -160, clamped to x = 0.
    int x = (MONITOR_WIDTH - width)/2 > 0 ? (MONITOR_WIDTH - width)/2 : 0;
    int y = (MONITOR_HEIGHT - height)/2 > 0 ? (MONITOR_HEIGHT - height)/2 : 0;
    *info = PlatformWindowInfo{ width, height, MONITOR_WIDTH, MONITOR_HEIGHT, x, y };

    // Resetting the whole struct first also sets the swap count back to 0.
    window = {};
    window.open = true;
    window.title = title ? title : "";
    window.x = x;
    window.y = y;
    window.width = width;
    window.height = height;
    window.fullscreen = (flags & FLAG_FULLSCREEN_MODE) != 0;
    // The clock, read step, lateness, stuck-read count and recorded sleeps all start afresh, and
    // events queued for the last window are dropped.
    timer = {};
    NullDiscardEvents();
    return true;
}

void PlatformClose(void)
{
    // Only the flag changes; the getters, the clock and the requests check it.
    window.open = false;
}

bool PlatformIsOpen(void)
{
    return window.open;
}

void PlatformSwapBuffers(void)
{
    if (window.open) window.swaps++;
}

// No GL context exists here, so the context calls do nothing and making one current fails.
void PlatformSetSwapInterval(int interval) {}
void PlatformReleaseContext(void) {}
bool PlatformMakeContextCurrent(void) { return false; }

int NullSwapCount(void)
{
    return window.swaps;
}

//----------------------------------------------------------------------------------
// Clock
//----------------------------------------------------------------------------------

double PlatformGetTime(void)
{
    if (!window.open) return 0.0;
    // The count only grows while the read step is 0 (the && stops it otherwise); after ten million
    // such reads in a row with no set, advance or sleep between them, the program stops.
    if (timer.readStep == 0.0 && ++timer.readsInARow > STUCK_CLOCK_READS) {
        fputs("null platform: the clock is read in a loop but never moves (NullSetReadStep)\n", stderr);
        abort();
    }
    // Answers the time before the step: with a step of 0.001 from 0, reads give 0, 0.001, 0.002.
    double now = timer.now;
    timer.now += timer.readStep;
    return now;
}

void PlatformRestartClock(void)
{
    // Unlike PlatformInit, this leaves the read step, lateness and recorded sleeps as they were.
    timer.now = 0.0;
}

void PlatformSleep(double seconds)
{
    // A sleep of 0 or less neither moves the clock nor is recorded.
    if (seconds <= 0.0) return;
    timer.sleeps.push_back(NullSleep{ timer.now, seconds });
    // From now = 1.0, a 0.01 sleep with lateness 0.002 records {1.0, 0.01} and leaves the clock at
    // 1.012.
    timer.now += seconds + timer.lateness;
    // A sleep moves the clock, so it also ends a run of stuck reads.
    timer.readsInARow = 0;
}

// Paced as on the desktop: the sleeps are recorded, the last millisecond spins on the clock
bool PlatformEndFrame(double deadline)
{
    return WaitBySleeping(deadline);
}

void NullSetTime(double seconds)
{
    timer.now = seconds;
    // Setting the time by hand counts as the clock moving.
    timer.readsInARow = 0;
}

void NullAdvanceTime(double seconds)
{
    NullSetTime(timer.now + seconds);
}

void NullSetReadStep(double seconds)
{
    timer.readStep = seconds;
}

void NullSetSleepLateness(double seconds)
{
    timer.lateness = seconds;
}

const std::vector<NullSleep> &NullSleeps(void)
{
    return timer.sleeps;
}

void NullClearSleeps(void)
{
    // The clock is left where it is.
    timer.sleeps.clear();
}

//----------------------------------------------------------------------------------
// Window management: granted at once, confirmed by the event a window system would send
//----------------------------------------------------------------------------------

static void Confirm(PlatformEventType type, int width = 0, int height = 0)
{
    // Fields the type does not name stay 0, as PlatformEvent requires.
    PlatformEvent event = {};
    event.type = type;
    event.width = width;
    event.height = height;
    NullPushEvent(event);
}

void PlatformSetTitle(const char *title)
{
    window.title = title ? title : "";
}

void PlatformSetPosition(int x, int y)
{
    // Stored even without a window; PlatformGetPosition answers (0, 0) until one opens.
    window.x = x;
    window.y = y;
}

Vector2 PlatformGetPosition(void)
{
    return window.open ? Vector2{ (float)window.x, (float)window.y } : Vector2{ 0.0f, 0.0f };
}

void PlatformSetSize(int width, int height)
{
    // Sizes of 0 or less are ignored with no event; a valid one takes effect at once and its event
    // arrives at the next poll or wait.
    if (!window.open || width <= 0 || height <= 0) return;
    window.width = width;
    window.height = height;
    Confirm(PLATFORM_EVENT_WINDOW_SIZE, width, height);
}

void PlatformGetSize(int *width, int *height)
{
    *width = window.open ? window.width : 0;
    *height = window.open ? window.height : 0;
}

void PlatformGetDrawableSize(int *width, int *height)
{
    // No high-DPI scaling: framebuffer pixels equal the logical size.
    PlatformGetSize(width, height);
}

// Accepted and ignored: no window system to pass these to.
void PlatformSetMinMaxSize(int minWidth, int minHeight, int maxWidth, int maxHeight) {}
void PlatformSetResizable(bool resizable) {}
void PlatformSetDecorated(bool decorated) {}
void PlatformSetVisible(bool visible) {}
void PlatformSetTopmost(bool topmost) {}

// No minimised or maximised state is kept here; the engine learns of it only through the queued
// event.
void PlatformMinimize(void)
{
    if (window.open) Confirm(PLATFORM_EVENT_WINDOW_MINIMIZED);
}

void PlatformMaximize(void)
{
    if (window.open) Confirm(PLATFORM_EVENT_WINDOW_MAXIMIZED);
}

void PlatformRestore(void)
{
    if (window.open) Confirm(PLATFORM_EVENT_WINDOW_RESTORED);
}

bool PlatformSetFullscreen(int monitor, int width, int height)
{
    // Only monitor 0 exists; the requested mode is not checked, and no event is queued.
    if (!window.open || monitor != 0) return false;
    window.fullscreen = true;
    return true;
}

void PlatformSetWindowed(int x, int y, int width, int height)
{
    // The position is set before the size, and only a positive size queues a size event.
    if (!window.open) return;
    window.fullscreen = false;
    PlatformSetPosition(x, y);
    PlatformSetSize(width, height);
}

void PlatformSetIcon(const unsigned char *rgba, int width, int height) {}

//----------------------------------------------------------------------------------
// Monitors: one, at the origin
//----------------------------------------------------------------------------------

int PlatformGetMonitorCount(void)
{
    // With no window the count is 0, so every query that checks its index fails then.
    return window.open ? 1 : 0;
}

int PlatformGetWindowMonitor(void)
{
    // Answers 0 even without a window.
    return 0;
}

static bool ValidMonitor(int monitor)
{
    return monitor >= 0 && monitor < PlatformGetMonitorCount();
}

bool PlatformGetMonitorBounds(int monitor, int *x, int *y, int *width, int *height)
{
    if (!ValidMonitor(monitor)) return false;
    *x = *y = 0;
    *width = MONITOR_WIDTH;
    *height = MONITOR_HEIGHT;
    return true;
}

bool PlatformGetMonitorWorkArea(int monitor, int *x, int *y, int *width, int *height)
{
    // No taskbar or panels, so the work area is the whole monitor.
    return PlatformGetMonitorBounds(monitor, x, y, width, height);
}

bool PlatformGetMonitorCurrentMode(int monitor, int *width, int *height, int *refreshRate)
{
    if (!ValidMonitor(monitor)) return false;
    *width = MONITOR_WIDTH;
    *height = MONITOR_HEIGHT;
    *refreshRate = MONITOR_REFRESH_RATE;
    return true;
}

bool PlatformGetMonitorLargestMode(int monitor, int *width, int *height)
{
    int refreshRate;
    // The only mode is both current and largest; the refresh rate is dropped.
    return PlatformGetMonitorCurrentMode(monitor, width, height, &refreshRate);
}

bool PlatformGetMonitorClosestMode(int monitor, int width, int height, int *modeWidth, int *modeHeight)
{
    // Whatever size is asked for, the single mode is the answer.
    return PlatformGetMonitorLargestMode(monitor, modeWidth, modeHeight);
}

const char *PlatformGetMonitorName(int monitor)
{
    // An index out of range gets an empty name.
    return ValidMonitor(monitor) ? "Null" : "";
}
