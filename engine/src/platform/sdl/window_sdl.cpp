// The SDL2 window, its GL context, the clock and the monitors. The event pump is in
// events_sdl.cpp; what differs between the desktop and the browser is in desktop/ and web/.

#include "platform/platform.h"
#include "platform/sdl/target.h"
#include "platform/sdl/window_sdl.h"
#include "base/tracelog.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <string>

namespace {

// The one window and its context; a null `window` means there is no window, and nearly every
// Platform* call checks that first. `startCounter` and `counterPeriod` make up the clock.
struct Platform {
    SDL_Window *window;
    SDL_GLContext context;
    Uint64 startCounter;
    double counterPeriod;       // seconds per performance-counter tick
};

} // namespace

// Reset to Platform{} by PlatformClose, after which PlatformInit can run again.
static Platform PLATFORM;
// The swap interval asked for and not yet applied (-1: none); the next swap applies it, on the
// thread holding the context, which SDL requires
static std::atomic<int> pendingSwapInterval{ -1 };

SDL_Window *SdlWindow(void)
{
    return PLATFORM.window;
}

// The engine's FLAG_* bits become SDL window flags. With FLAG_MSAA_4X_HINT the first try asks for
// multisampling and a second try does without; otherwise there is one try only. A window whose
// context fails is destroyed, so `window` is null whenever this returns false.
static bool CreateWindowAndContext(int width, int height, int x, int y, const char *title, unsigned int flags)
{
    Platform &p = PLATFORM;
    bool msaa = (flags & FLAG_MSAA_4X_HINT) != 0;

    Uint32 windowFlags = SDL_WINDOW_OPENGL;
    if (flags & FLAG_FULLSCREEN_MODE) windowFlags |= SDL_WINDOW_FULLSCREEN;
    windowFlags |= (flags & FLAG_WINDOW_HIDDEN) ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (flags & FLAG_WINDOW_UNDECORATED) windowFlags |= SDL_WINDOW_BORDERLESS;
    if (flags & FLAG_WINDOW_RESIZABLE) windowFlags |= SDL_WINDOW_RESIZABLE;
    if (flags & FLAG_WINDOW_TOPMOST) windowFlags |= SDL_WINDOW_ALWAYS_ON_TOP;
    if (flags & FLAG_WINDOW_HIGHDPI) windowFlags |= SDL_WINDOW_ALLOW_HIGHDPI;

    // Two tries: with multisampling when asked for, then without
    for (int attempt = 0; attempt < 2; attempt++) {
        bool sampled = msaa && attempt == 0;
        if (attempt == 1 && !msaa) break;

        SdlSetContextAttributes(sampled, (flags & FLAG_WINDOW_TRANSPARENT) != 0);

        // A null or empty title is replaced by a single space.
        p.window = SDL_CreateWindow((title && title[0]) ? title : " ", x, y, width, height, windowFlags);
        if (p.window == nullptr) continue;
        p.context = SDL_GL_CreateContext(p.window);
        if (p.context != nullptr) return true;
        SDL_DestroyWindow(p.window);
        p.window = nullptr;
    }
    return false;
}

// A named display is tried 5 times with 20 ms between tries, so at most 80 ms are spent waiting on
// each one.
static constexpr int DISPLAY_ATTEMPTS = 5;
static constexpr int DISPLAY_RETRY_MS = 20;

// SDL's stand-in video drivers: they "open" windows that nobody can see
static bool IsStandInDriver(const char *name)
{
    return name && (SDL_strcasecmp(name, "offscreen") == 0 || SDL_strcasecmp(name, "dummy") == 0 ||
                    SDL_strcasecmp(name, "evdev") == 0);
}

// Starts SDL's video on a real video device. SDL would fall back to a stand-in driver when no
// display is reachable, and the game would run unseen; those are used only when chosen by name
// (SDL_VIDEODRIVER). On failure `cause` says why, with what each real driver answered.
static bool InitVideo(std::string &cause)
{
    // A driver chosen through the environment gets one plain start, with no filtering and no
    // retry; on failure the cause names the variable.
    const char *chosen = SDL_getenv("SDL_VIDEODRIVER");
    if (chosen && chosen[0]) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
        cause = std::string("SDL_VIDEODRIVER=") + chosen + ": " + SDL_GetError();
        return false;
    }
    // The cause is written before any driver is tried, and it is reported only if all of them
    // fail. It names the X11 display when both displays are set.
    const char *x11 = SDL_getenv("DISPLAY"), *wayland = SDL_getenv("WAYLAND_DISPLAY");
    if ((x11 == nullptr || !x11[0]) && (wayland == nullptr || !wayland[0])) {
        cause = "DISPLAY is not set";
    } else {
        cause = std::string("cannot reach the display ") + (x11 && x11[0] ? x11 : wayland);
    }
    std::string answers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); i++) {
        const char *driver = SDL_GetVideoDriver(i);
        if (IsStandInDriver(driver)) continue;
        // A busy X server may reset a new connection now and then: a display that is named is
        // asked a few times
        bool named = (SDL_strcasecmp(driver, "x11") == 0 && x11 && x11[0]) ||
                     (SDL_strcasecmp(driver, "wayland") == 0 && wayland && wayland[0]);
        const int attempts = named ? DISPLAY_ATTEMPTS : 1;
        // The hint forces this one driver and is cleared after its tries, so it does not carry
        // over into later starts.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        bool started = false;
        for (int attempt = 0; attempt < attempts && !started; attempt++) {
            if (attempt > 0) SDL_Delay(DISPLAY_RETRY_MS);
            started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        }
        const char *error = SDL_GetError();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
        if (started) return true;
        // Builds text like "x11: <SDL error>; wayland: not available", using the second form when
        // SDL left the error empty.
        answers += (answers.empty() ? "" : "; ") + std::string(driver) + ": " + (error[0] ? error : "not available");
    }
    if (!answers.empty()) cause += " (" + answers + ")";
    return false;
}

// Refuses a second window. The order of steps is: hints, then video, then the monitor's size and
// the centred position (written to `info` before the window exists), then the window and context,
// and the clock last of all.
bool PlatformInit(int width, int height, const char *title, unsigned int flags, PlatformWindowInfo *info)
{
    Platform &p = PLATFORM;
    if (p.window) return false;

    // The window keeps running when it loses the focus in fullscreen, as a game expects
    SdlPrepareProcess();
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");      // Ctrl+C ends the process as usual
    std::string cause;
    if (!InitVideo(cause)) {
        TraceLog(LOG_WARNING, "GLFW: Failed to initialize GLFW");
        TraceLog(LOG_WARNING, "GLFW: Error: no display to open a window on: %s", cause.c_str());
        return false;
    }
    // These defaults stay for any query that fails: the requested size, at origin 0,0.
    SDL_DisplayMode display = { 0, width, height, 0, nullptr };
    SDL_Rect bounds = { 0, 0, width, height };
    if (SDL_GetCurrentDisplayMode(0, &display) != 0 || SDL_GetDisplayBounds(0, &bounds) != 0) {
        TraceLog(LOG_WARNING, "GLFW: Failed to get primary monitor");
    }
    // A width or height of zero or less takes the monitor's current mode.
    if (width <= 0) width = display.w;
    if (height <= 0) height = display.h;
    // Centred on the primary monitor, never above or left of it
    int x = bounds.x + ((display.w/2 - width/2) > 0 ? display.w/2 - width/2 : 0);
    int y = bounds.y + ((display.h/2 - height/2) > 0 ? display.h/2 - height/2 : 0);
    *info = PlatformWindowInfo{ width, height, display.w, display.h, x, y };

    if (!CreateWindowAndContext(width, height, x, y, title, flags)) {
        TraceLog(LOG_WARNING, "GLFW: Error: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // The context starts current on this thread; PlatformReleaseContext and
    // PlatformMakeContextCurrent move it later.
    SDL_GL_MakeCurrent(p.window, p.context);
    SDL_StartTextInput();

    // The clock's origin is taken last, so PlatformGetTime counts from the moment the window is
    // ready.
    p.counterPeriod = 1.0/(double)SDL_GetPerformanceFrequency();
    p.startCounter = SDL_GetPerformanceCounter();
    return true;
}

// A pending swap interval is dropped so it cannot reach a later window.
void PlatformClose(void)
{
    Platform &p = PLATFORM;
    if (!p.window) return;
    SDL_StopTextInput();
    pendingSwapInterval = -1;
    SDL_GL_DeleteContext(p.context);
    SDL_DestroyWindow(p.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    p = Platform{};
}

bool PlatformIsOpen(void)
{
    return PLATFORM.window != nullptr;
}

void PlatformReleaseContext(void)
{
    if (PLATFORM.window) SDL_GL_MakeCurrent(PLATFORM.window, nullptr);
}

bool PlatformMakeContextCurrent(void)
{
    return PLATFORM.window && SDL_GL_MakeCurrent(PLATFORM.window, PLATFORM.context) == 0;
}

// `exchange` takes the pending interval and leaves -1 in one step, so each interval is applied
// once; when several are set between swaps, only the last one applies.
void PlatformSwapBuffers(void)
{
    if (!PLATFORM.window) return;
    const int interval = pendingSwapInterval.exchange(-1);
    if (interval >= 0) SDL_GL_SetSwapInterval(interval);
    SDL_GL_SwapWindow(PLATFORM.window);
}

// The interval is only recorded here and is applied by the next swap; without a window it is
// ignored.
void PlatformSetSwapInterval(int interval)
{
    if (PLATFORM.window) pendingSwapInterval = interval;
}

// Seconds since PlatformInit or the last PlatformRestartClock, and 0 without a window. Example: at
// 1,000,000,000 ticks per second, 2,500,000,000 ticks give 2.5 s.
double PlatformGetTime(void)
{
    const Platform &p = PLATFORM;
    if (!p.window) return 0.0;
    return (double)(SDL_GetPerformanceCounter() - p.startCounter)*p.counterPeriod;
}

void PlatformRestartClock(void)
{
    PLATFORM.startCounter = SDL_GetPerformanceCounter();
}

//----------------------------------------------------------------------------------
// Window management
//----------------------------------------------------------------------------------

void PlatformSetTitle(const char *title)
{
    if (PLATFORM.window) SDL_SetWindowTitle(PLATFORM.window, title ? title : "");
}

void PlatformSetPosition(int x, int y)
{
    // The window moves only when SdlWindowManagerRequest answers true; otherwise the request is
    // dropped.
    if (PLATFORM.window && SdlWindowManagerRequest("Moving the window")) SDL_SetWindowPosition(PLATFORM.window, x, y);
}

Vector2 PlatformGetPosition(void)
{
    int x = 0, y = 0;
    if (PLATFORM.window) SDL_GetWindowPosition(PLATFORM.window, &x, &y);
    return Vector2{ (float)x, (float)y };
}

// A width or height of zero or less is ignored.
void PlatformSetSize(int width, int height)
{
    if (PLATFORM.window && width > 0 && height > 0) SDL_SetWindowSize(PLATFORM.window, width, height);
}

// Both sizes are zeroed first, so a call without a window reads 0x0.
void PlatformGetSize(int *width, int *height)
{
    *width = *height = 0;
    if (PLATFORM.window) SDL_GetWindowSize(PLATFORM.window, width, height);
}

// Framebuffer pixels; on a high-DPI window these may differ from PlatformGetSize.
void PlatformGetDrawableSize(int *width, int *height)
{
    *width = *height = 0;
    if (PLATFORM.window) SDL_GL_GetDrawableSize(PLATFORM.window, width, height);
}

// Each limit is applied only when both of its sizes are positive, so a 0 leaves that limit
// unchanged.
void PlatformSetMinMaxSize(int minWidth, int minHeight, int maxWidth, int maxHeight)
{
    if (!PLATFORM.window || !SdlWindowManagerRequest("A window's least and greatest size")) return;
    if (minWidth > 0 && minHeight > 0) SDL_SetWindowMinimumSize(PLATFORM.window, minWidth, minHeight);
    if (maxWidth > 0 && maxHeight > 0) SDL_SetWindowMaximumSize(PLATFORM.window, maxWidth, maxHeight);
}

void PlatformSetResizable(bool resizable)
{
    if (PLATFORM.window) SDL_SetWindowResizable(PLATFORM.window, resizable ? SDL_TRUE : SDL_FALSE);
}

void PlatformSetDecorated(bool decorated)
{
    if (PLATFORM.window && SdlWindowManagerRequest("A window without borders")) SDL_SetWindowBordered(PLATFORM.window, decorated ? SDL_TRUE : SDL_FALSE);
}

void PlatformSetVisible(bool visible)
{
    if (!PLATFORM.window) return;
    if (visible) SDL_ShowWindow(PLATFORM.window);
    else SDL_HideWindow(PLATFORM.window);
}

void PlatformSetTopmost(bool topmost)
{
    if (PLATFORM.window && SdlWindowManagerRequest("A window always on top")) SDL_SetWindowAlwaysOnTop(PLATFORM.window, topmost ? SDL_TRUE : SDL_FALSE);
}

void PlatformMinimize(void)
{
    if (PLATFORM.window && SdlWindowManagerRequest("Minimising the window")) SDL_MinimizeWindow(PLATFORM.window);
}

void PlatformMaximize(void)
{
    if (PLATFORM.window && SdlWindowManagerRequest("Maximising the window")) SDL_MaximizeWindow(PLATFORM.window);
}

void PlatformRestore(void)
{
    if (PLATFORM.window && SdlWindowManagerRequest("Restoring the window")) SDL_RestoreWindow(PLATFORM.window);
}

// Returns false for a monitor SDL cannot give bounds for. When SDL has no close display mode, the
// window's current mode is kept. The result is that of the final fullscreen switch alone.
bool PlatformSetFullscreen(int monitor, int width, int height)
{
    SDL_Window *window = PLATFORM.window;
    if (!window) return false;
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(monitor, &bounds) != 0) return false;

    // Move onto the monitor first: SDL goes fullscreen on the display holding the window
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_DisplayMode wanted = { 0, width, height, 0, nullptr };
    SDL_DisplayMode closest;
    if (SDL_GetClosestDisplayMode(monitor, &wanted, &closest) != nullptr) {
        SDL_SetWindowDisplayMode(window, &closest);
    }
    return SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0;
}

// Fullscreen is left first; the size and position are applied afterwards.
void PlatformSetWindowed(int x, int y, int width, int height)
{
    SDL_Window *window = PLATFORM.window;
    if (!window) return;
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, x, y);
}

// `rgba` holds width*height*4 bytes in tightly packed rows (pitch width*4). The surface only wraps
// those pixels and is freed right after use.
void PlatformSetIcon(const unsigned char *rgba, int width, int height)
{
    if (!PLATFORM.window || !SdlWindowManagerRequest("The window's icon")) return;
    SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormatFrom((void *)rgba, width, height, 32,
                                                              width*4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        TraceLog(LOG_WARNING, "GLFW: Error: %s", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(PLATFORM.window, surface);    // SDL copies the pixels
    SDL_FreeSurface(surface);
}

//----------------------------------------------------------------------------------
// Monitors
//----------------------------------------------------------------------------------

int PlatformGetMonitorCount(void)
{
    if (!PLATFORM.window) return 0;
    // A negative count, which is SDL's error, reads as no monitors.
    int count = SDL_GetNumVideoDisplays();
    return count > 0 ? count : 0;
}

int PlatformGetWindowMonitor(void)
{
    if (!PLATFORM.window) return 0;
    // When SDL cannot tell, monitor 0 is reported.
    int index = SDL_GetWindowDisplayIndex(PLATFORM.window);
    return index >= 0 ? index : 0;
}

static bool ValidMonitor(int monitor)
{
    // False for every monitor without a window, because the count is then 0.
    return monitor >= 0 && monitor < PlatformGetMonitorCount();
}

bool PlatformGetMonitorBounds(int monitor, int *x, int *y, int *width, int *height)
{
    SDL_Rect r;
    if (!ValidMonitor(monitor) || SDL_GetDisplayBounds(monitor, &r) != 0) return false;
    *x = r.x; *y = r.y; *width = r.w; *height = r.h;
    return true;
}

bool PlatformGetMonitorWorkArea(int monitor, int *x, int *y, int *width, int *height)
{
    SDL_Rect r;
    if (!ValidMonitor(monitor) || SDL_GetDisplayUsableBounds(monitor, &r) != 0) return false;
    *x = r.x; *y = r.y; *width = r.w; *height = r.h;
    return true;
}

bool PlatformGetMonitorCurrentMode(int monitor, int *width, int *height, int *refreshRate)
{
    SDL_DisplayMode mode;
    if (!ValidMonitor(monitor) || SDL_GetCurrentDisplayMode(monitor, &mode) != 0) return false;
    *width = mode.w; *height = mode.h; *refreshRate = mode.refresh_rate;
    return true;
}

// Picks the mode with the most pixels; on a tie the first one listed is kept. The result is false
// when no mode could be read, and the outputs are then 0x0.
bool PlatformGetMonitorLargestMode(int monitor, int *width, int *height)
{
    if (!ValidMonitor(monitor)) return false;
    int largest = 0;
    *width = *height = 0;
    int count = SDL_GetNumDisplayModes(monitor);
    for (int i = 0; i < count; i++) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(monitor, i, &mode) != 0) continue;
        if (mode.w*mode.h > largest) {
            largest = mode.w*mode.h;
            *width = mode.w;
            *height = mode.h;
        }
    }
    return largest > 0;
}

// Picks the smallest mode by area that is at least the asked size in both directions; with none,
// it falls back to the current mode. Example: with modes 1280x720, 1920x1080 and 2560x1440, asking
// for 1600x900 gives 1920x1080.
bool PlatformGetMonitorClosestMode(int monitor, int width, int height, int *modeWidth, int *modeHeight)
{
    if (!ValidMonitor(monitor)) return false;
    bool found = false;
    int count = SDL_GetNumDisplayModes(monitor);
    for (int i = 0; i < count; i++) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(monitor, i, &mode) != 0) continue;
        if (mode.w < width || mode.h < height) continue;
        // `!found` comes first, so the outputs are never read before the first match has written
        // them.
        if (!found || mode.w*mode.h < (*modeWidth)*(*modeHeight)) {
            *modeWidth = mode.w;
            *modeHeight = mode.h;
            found = true;
        }
    }
    if (!found) {
        int refresh;
        return PlatformGetMonitorCurrentMode(monitor, modeWidth, modeHeight, &refresh);
    }
    return true;
}

// Returns an empty string for an invalid monitor or an unnamed one, never null.
const char *PlatformGetMonitorName(int monitor)
{
    const char *name = ValidMonitor(monitor) ? SDL_GetDisplayName(monitor) : nullptr;
    return name ? name : "";
}
