// The window and monitors: InitWindow ... CloseWindow, window state flags, size, position, title,
// icon, and monitor queries, over the platform layer. The frame and its timing are in frame.cpp.

#include "engine.h"
#include "core/core.h"
#include "core/hooks.h"
#include "base/tracelog.h"
#include "base/colours.h"
#include "engine_host.h"
#include "platform/platform.h"
#include "render/render.h"
#include "replay/observation.h"
#include "base/pixel_buffers.h"
#include "base/pixel_format.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

CoreState CORE;

bool CoreRequireWindow(const char *caller)
{
    if (CORE.ready) return true;
    TraceLogOnce(caller, LOG_WARNING, "WINDOW: %s() needs an open window; ignored", caller);
    return false;
}

//----------------------------------------------------------------------------------
// Window events (from the platform layer's event pump)
//----------------------------------------------------------------------------------

void CoreCloseRequestEvent(void)
{
    CORE.closeRequested = true;
    CORE.closeEverRequested = true;
}

void CoreWindowSizeEvent(int width, int height)
{
    if (width == CORE.renderWidth && height == CORE.renderHeight) return;
    int framebufferWidth, framebufferHeight;
    PlatformGetDrawableSize(&framebufferWidth, &framebufferHeight);
    RenderSetViewport(framebufferWidth, framebufferHeight, width, height);
    CORE.renderWidth = width;
    CORE.renderHeight = height;
    CORE.resized = true;
    if (!CORE.fullscreen) {
        CORE.screenWidth = width;
        CORE.screenHeight = height;
    }
}

void CoreWindowMinimizedEvent(bool minimized)
{
    if (minimized) CORE.flags |= FLAG_WINDOW_MINIMIZED;
    else CORE.flags &= ~FLAG_WINDOW_MINIMIZED;
}

void CoreWindowMaximizedEvent(bool maximized)
{
    if (maximized) CORE.flags |= FLAG_WINDOW_MAXIMIZED;
    else CORE.flags &= ~FLAG_WINDOW_MAXIMIZED;
}

void CoreWindowFocusEvent(bool focused)
{
    if (focused) CORE.flags &= ~FLAG_WINDOW_UNFOCUSED;
    else CORE.flags |= FLAG_WINDOW_UNFOCUSED;
}

//----------------------------------------------------------------------------------
// Window lifecycle
//----------------------------------------------------------------------------------

// A window kept open across CloseWindow (SetWindowKeptOpen), and the size the last InitWindow
// asked for: a kept window is taken again at its own size unless a different one is asked for.
static bool windowKept = false;
static int requestedWidth = 0, requestedHeight = 0;

// A new window and its context, as the configuration flags ask
static bool OpenWindow(int width, int height, const char *title)
{
    // Minimised and maximised cannot be asked for at creation
    CORE.flags &= ~(FLAG_WINDOW_MINIMIZED | FLAG_WINDOW_MAXIMIZED);

    PlatformWindowInfo info;
    if (CORE.flags & FLAG_MSAA_4X_HINT) TraceLog(LOG_INFO, "DISPLAY: Trying to enable MSAA x4");
    if (!PlatformInit(width, height, title, CORE.flags, &info)) {
        TraceLog(LOG_WARNING, "GLFW: Failed to initialize Window");
        return false;
    }
    CORE.screenWidth = CORE.renderWidth = info.width;
    CORE.screenHeight = CORE.renderHeight = info.height;
    CORE.displayWidth = info.displayWidth;
    CORE.displayHeight = info.displayHeight;
    CORE.windowedX = info.x;
    CORE.windowedY = info.y;
    CORE.fullscreen = (CORE.flags & FLAG_FULLSCREEN_MODE) != 0;
    if (CORE.fullscreen) {
        int modeWidth = info.displayWidth, modeHeight = info.displayHeight;
        PlatformGetMonitorClosestMode(0, info.width, info.height, &modeWidth, &modeHeight);
        TraceLog(LOG_WARNING, "SYSTEM: Closest fullscreen videomode: %i x %i", modeWidth, modeHeight);
    }

    TraceLog(LOG_INFO, "DISPLAY: Device initialized successfully");
    TraceLog(LOG_INFO, "    > Display size: %i x %i", CORE.displayWidth, CORE.displayHeight);
    TraceLog(LOG_INFO, "    > Render size:  %i x %i", CORE.renderWidth, CORE.renderHeight);
    TraceLog(LOG_INFO, "    > Screen size:  %i x %i", CORE.screenWidth, CORE.screenHeight);
    TraceLog(LOG_INFO, "    > Viewport offsets: %i, %i", 0, 0);

    if (CORE.flags & FLAG_VSYNC_HINT) {
        PlatformSetSwapInterval(1);
        TraceLog(LOG_INFO, "DISPLAY: Trying to enable VSYNC");
    } else {
        PlatformSetSwapInterval(0);
    }
    return true;
}

// The kept window, taken again where it is, with the new title; resized only when the size
// asked for differs from the last one (the user may have resized it meanwhile)
static void ReopenKeptWindow(int width, int height, const char *title)
{
    PlatformSetTitle(title);
    if (width > 0 && height > 0 && (width != requestedWidth || height != requestedHeight)) {
        PlatformSetSize(width, height);
    }
    PlatformGetSize(&CORE.renderWidth, &CORE.renderHeight);
    if (!CORE.fullscreen) {
        CORE.screenWidth = CORE.renderWidth;
        CORE.screenHeight = CORE.renderHeight;
    }
    PlatformRestartClock();
    TraceLog(LOG_INFO, "DISPLAY: Kept window taken again (%i x %i)", CORE.renderWidth, CORE.renderHeight);
}

// Initialize window and OpenGL context
void InitWindow(int width, int height, const char *title)
{
    if (CORE.ready) {
        TraceLog(LOG_WARNING, "WINDOW: A window is already open");
        return;
    }
    TraceLog(LOG_INFO, "Initializing raylib 3.7");

    CoreWindowChanged(WindowChange::OPENING);
    if (PlatformIsOpen()) ReopenKeptWindow(width, height, title);
    else if (!OpenWindow(width, height, title)) return;
    CORE.closeRequested = false;
    CORE.closeEverRequested = false;
    CORE.resized = false;

    int framebufferWidth, framebufferHeight;
    PlatformGetDrawableSize(&framebufferWidth, &framebufferHeight);
    if (!RenderInit(framebufferWidth, framebufferHeight, CORE.renderWidth, CORE.renderHeight)) {
        RenderClose();
        PlatformClose();
        TraceLog(LOG_WARNING, "GLFW: Failed to initialize Window");
        return;
    }
    requestedWidth = width;
    requestedHeight = height;
    CORE.ready = true;
    RenderClear(COLOUR_RAYWHITE);
    // From here GL runs beside the script; without the thread it runs on this one as before
    RenderMoveToContextThread(PlatformReleaseContext, PlatformMakeContextCurrent);

    // Timer: the first frame is measured from here
    srand((unsigned int)ObservedSeed((uint64_t)time(nullptr)));
    CORE.previous = ObservedClock();
    CORE.update = CORE.draw = CORE.frame = 0.0;

    CoreWindowChanged(WindowChange::OPENED);
}

// Check if the window should close: once after a close request or the exit key
bool WindowShouldClose(void)
{
    if (!CORE.ready || CORE.scriptEndRequested) return true;

    // A minimised window waits for events instead of running frames
    while ((CORE.flags & FLAG_WINDOW_MINIMIZED) && !(CORE.flags & FLAG_WINDOW_ALWAYS_RUN) && CORE.ready) {
        ObservedWaitEvents();
        if (CORE.closeRequested) break;
    }
    bool requested = CORE.closeRequested;
    CORE.closeRequested = false;
    return requested;
}

// The state goes back to before InitWindow, keeping the configuration flags and the target
// frame time
static void ResetCoreState(void)
{
    unsigned int keep = CORE.flags & ~(FLAG_WINDOW_MINIMIZED | FLAG_WINDOW_MAXIMIZED | FLAG_WINDOW_UNFOCUSED);
    double target = CORE.target;
    CORE = CoreState{};
    CORE.flags = keep;
    CORE.target = target;
}

// Close the window and unload the OpenGL context. A kept window stays open with its context:
// what was made in it goes (the renderer's objects and every texture) and the subsystems
// forget it as they do a closed one.
void CloseWindow(void)
{
    if (!CoreRequireWindow(__func__)) return;
    if (windowKept) {
        CoreWindowChanged(WindowChange::EMPTYING);
        RenderClose();
        CoreWindowChanged(WindowChange::CLOSED);
        CORE.ready = false;
        TraceLog(LOG_INFO, "Window closed successfully (kept open for the next InitWindow)");
        return;
    }
    RenderClose();
    PlatformClose();
    CoreWindowChanged(WindowChange::CLOSED);
    ResetCoreState();
    TraceLog(LOG_INFO, "Window closed successfully");
}

void SetWindowKeptOpen(bool kept)
{
    windowKept = kept;
    // A kept window that no script holds any more goes now
    if (!kept && !CORE.ready && PlatformIsOpen()) {
        PlatformClose();
        ResetCoreState();
    }
}

bool IsWindowReady(void)
{
    return CORE.ready;
}

bool IsWindowFullscreen(void)
{
    return CORE.ready && CORE.fullscreen;
}

bool IsWindowHidden(void)
{
    return CORE.ready && (CORE.flags & FLAG_WINDOW_HIDDEN) != 0;
}

bool IsWindowMinimized(void)
{
    return CORE.ready && (CORE.flags & FLAG_WINDOW_MINIMIZED) != 0;
}

bool IsWindowMaximized(void)
{
    return CORE.ready && (CORE.flags & FLAG_WINDOW_MAXIMIZED) != 0;
}

bool IsWindowFocused(void)
{
    return CORE.ready && (CORE.flags & FLAG_WINDOW_UNFOCUSED) == 0;
}

bool IsWindowResized(void)
{
    return CORE.ready && CORE.resized;
}

// Check one or more window state flags: true when any of them is set
bool IsWindowState(unsigned int flag)
{
    return CORE.ready && (CORE.flags & flag) != 0;
}

// Set configuration flags; the window reads them when it is created
void SetConfigFlags(unsigned int flags)
{
    CORE.flags |= flags;
}

//----------------------------------------------------------------------------------
// Window state
//----------------------------------------------------------------------------------

static void WarnCreationOnlyFlags(unsigned int flags)
{
    if (flags & FLAG_WINDOW_TRANSPARENT) {
        TraceLog(LOG_WARNING, "WINDOW: Framebuffer transparency can only by configured before window initialization");
    }
    if (flags & FLAG_WINDOW_HIGHDPI) {
        TraceLog(LOG_WARNING, "WINDOW: High DPI can only by configured before window initialization");
    }
    if (flags & FLAG_MSAA_4X_HINT) {
        TraceLog(LOG_WARNING, "WINDOW: MSAA can only by configured before window initialization");
    }
    if (flags & FLAG_INTERLACED_HINT) {
        TraceLog(LOG_WARNING, "RPI: Interlaced mode can only by configured before window initialization");
    }
}

// Set window state flags that are requested and not set yet
void SetWindowState(unsigned int flags)
{
    if (!CoreRequireWindow(__func__)) return;
    unsigned int wanted = flags & ~CORE.flags;     // requested and not currently set

    if (wanted & FLAG_VSYNC_HINT) {
        PlatformSetSwapInterval(1);
        CORE.flags |= FLAG_VSYNC_HINT;
    }
    if ((flags & FLAG_FULLSCREEN_MODE) && !CORE.fullscreen) ToggleFullscreen();
    if (wanted & FLAG_WINDOW_RESIZABLE) {
        PlatformSetResizable(true);
        CORE.flags |= FLAG_WINDOW_RESIZABLE;
    }
    if (wanted & FLAG_WINDOW_UNDECORATED) {
        PlatformSetDecorated(false);
        CORE.flags |= FLAG_WINDOW_UNDECORATED;
    }
    if (wanted & FLAG_WINDOW_HIDDEN) {
        PlatformSetVisible(false);
        CORE.flags |= FLAG_WINDOW_HIDDEN;
    }
    if (wanted & FLAG_WINDOW_MINIMIZED) MinimizeWindow();      // the bit follows the window event
    if (wanted & FLAG_WINDOW_MAXIMIZED) MaximizeWindow();
    if (wanted & FLAG_WINDOW_UNFOCUSED) CORE.flags |= FLAG_WINDOW_UNFOCUSED;
    if (wanted & FLAG_WINDOW_TOPMOST) {
        PlatformSetTopmost(true);
        CORE.flags |= FLAG_WINDOW_TOPMOST;
    }
    if (wanted & FLAG_WINDOW_ALWAYS_RUN) CORE.flags |= FLAG_WINDOW_ALWAYS_RUN;
    WarnCreationOnlyFlags(wanted);
}

// Clear window state flags that are requested and set
void ClearWindowState(unsigned int flags)
{
    if (!CoreRequireWindow(__func__)) return;
    unsigned int set = flags & CORE.flags;          // requested and currently set

    if (set & FLAG_VSYNC_HINT) {
        PlatformSetSwapInterval(0);
        CORE.flags &= ~FLAG_VSYNC_HINT;
    }
    if ((flags & FLAG_FULLSCREEN_MODE) && CORE.fullscreen) ToggleFullscreen();
    if (set & FLAG_WINDOW_RESIZABLE) {
        PlatformSetResizable(false);
        CORE.flags &= ~FLAG_WINDOW_RESIZABLE;
    }
    if (set & FLAG_WINDOW_UNDECORATED) {
        PlatformSetDecorated(true);
        CORE.flags &= ~FLAG_WINDOW_UNDECORATED;
    }
    if (set & FLAG_WINDOW_HIDDEN) {
        PlatformSetVisible(true);
        CORE.flags &= ~FLAG_WINDOW_HIDDEN;
    }
    if (set & (FLAG_WINDOW_MINIMIZED | FLAG_WINDOW_MAXIMIZED)) RestoreWindow();
    if (set & FLAG_WINDOW_UNFOCUSED) CORE.flags &= ~FLAG_WINDOW_UNFOCUSED;
    if (set & FLAG_WINDOW_TOPMOST) {
        PlatformSetTopmost(false);
        CORE.flags &= ~FLAG_WINDOW_TOPMOST;
    }
    if (set & FLAG_WINDOW_ALWAYS_RUN) CORE.flags &= ~FLAG_WINDOW_ALWAYS_RUN;
    WarnCreationOnlyFlags(set);
}

// Toggle fullscreen mode, on the window's current monitor at the screen size
void ToggleFullscreen(void)
{
    if (!CoreRequireWindow(__func__)) return;
    if (!CORE.fullscreen) {
        Vector2 position = PlatformGetPosition();
        CORE.windowedX = (int)position.x;
        CORE.windowedY = (int)position.y;
        int monitor = GetCurrentMonitor();
        if (monitor < 0 || monitor >= PlatformGetMonitorCount() ||
            !PlatformSetFullscreen(monitor, CORE.screenWidth, CORE.screenHeight)) {
            TraceLog(LOG_WARNING, "GLFW: Failed to get monitor");
            CORE.fullscreen = false;
            CORE.flags &= ~FLAG_FULLSCREEN_MODE;
            PlatformSetWindowed(0, 0, CORE.screenWidth, CORE.screenHeight);
            return;
        }
        CORE.fullscreen = true;
        CORE.flags |= FLAG_FULLSCREEN_MODE;
    } else {
        CORE.fullscreen = false;
        CORE.flags &= ~FLAG_FULLSCREEN_MODE;
        PlatformSetWindowed(CORE.windowedX, CORE.windowedY, CORE.screenWidth, CORE.screenHeight);
    }
    if (CORE.flags & FLAG_VSYNC_HINT) PlatformSetSwapInterval(1);
}

// Maximize the window, if resizable
void MaximizeWindow(void)
{
    if (!CoreRequireWindow(__func__)) return;
    if (!(CORE.flags & FLAG_WINDOW_RESIZABLE)) return;
    PlatformMaximize();
    CORE.flags |= FLAG_WINDOW_MAXIMIZED;
}

// Minimize the window; the state follows when the window system confirms it
void MinimizeWindow(void)
{
    if (!CoreRequireWindow(__func__)) return;
    PlatformMinimize();
}

// Restore the window from being minimized or maximized
void RestoreWindow(void)
{
    if (!CoreRequireWindow(__func__)) return;
    PlatformRestore();
    CORE.flags &= ~(FLAG_WINDOW_MINIMIZED | FLAG_WINDOW_MAXIMIZED);
}

//----------------------------------------------------------------------------------
// Window setters
//----------------------------------------------------------------------------------

// Set the window icon from an 8-bit RGBA image
void SetWindowIcon(Image image)
{
    if (!CoreRequireWindow(__func__)) return;
    if (image.format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) {
        TraceLog(LOG_WARNING, "GLFW: Window icon image must be in R8G8B8A8 pixel format");
        return;
    }
    // An image without pixels (Image.new) would make the window system read through NULL
    if (image.data == nullptr || image.width <= 0 || image.height <= 0 ||
        image.width > 4096 || image.height > 4096) {
        TraceLog(LOG_WARNING, "WINDOW: Window icon image has no pixel data");
        return;
    }
    // A record whose size a script enlarged after loading must not be read past its pixels
    if (!ImagePixelsCover(image, GetPixelDataSize(image.width, image.height, image.format))) return;
    PlatformSetIcon((const unsigned char *)image.data, image.width, image.height);
}

void SetWindowTitle(const char *title)
{
    if (!CoreRequireWindow(__func__)) return;
    PlatformSetTitle(title);
}

void SetWindowPosition(int x, int y)
{
    if (!CoreRequireWindow(__func__)) return;
    PlatformSetPosition(x, y);
}

// Set the monitor for fullscreen mode, at that monitor's current mode
void SetWindowMonitor(int monitor)
{
    if (!CoreRequireWindow(__func__)) return;
    int width, height, refresh;
    if (!PlatformGetMonitorCurrentMode(monitor, &width, &height, &refresh)) {
        TraceLog(LOG_WARNING, "GLFW: Failed to find selected monitor");
        return;
    }
    TraceLog(LOG_INFO, "GLFW: Selected fullscreen monitor: [%i] %s", monitor, PlatformGetMonitorName(monitor));
    PlatformSetFullscreen(monitor, width, height);
}

// Set the smallest size the user may resize the window to; the largest is the primary monitor's
void SetWindowMinSize(int width, int height)
{
    if (!CoreRequireWindow(__func__)) return;
    int maxWidth = 0, maxHeight = 0, refresh;
    PlatformGetMonitorCurrentMode(0, &maxWidth, &maxHeight, &refresh);
    PlatformSetMinMaxSize(width, height, maxWidth, maxHeight);
}

// Ask for a new window size; the screen size follows when the window system confirms it
void SetWindowSize(int width, int height)
{
    if (!CoreRequireWindow(__func__)) return;
    PlatformSetSize(width, height);
}

//----------------------------------------------------------------------------------
// Screen and monitors
//----------------------------------------------------------------------------------

int GetScreenWidth(void)
{
    return CORE.renderWidth;
}

int GetScreenHeight(void)
{
    return CORE.renderHeight;
}

int GetMonitorCount(void)
{
    if (!CoreRequireWindow(__func__)) return 0;
    return PlatformGetMonitorCount();
}

// The monitor whose work area holds the window's top-left corner (its own when fullscreen)
int GetCurrentMonitor(void)
{
    if (!CoreRequireWindow(__func__)) return 0;
    int count = PlatformGetMonitorCount();
    if (count <= 1) return 0;
    if (CORE.fullscreen) return PlatformGetWindowMonitor();

    Vector2 position = PlatformGetPosition();
    for (int i = 0; i < count; i++) {
        int x, y, w, h;
        if (!PlatformGetMonitorWorkArea(i, &x, &y, &w, &h)) continue;
        if (x <= position.x && position.x <= x + w && y <= position.y && position.y <= y + h) return i;
    }
    return 0;
}

Vector2 GetMonitorPosition(int monitor)
{
    if (!CoreRequireWindow(__func__)) return Vector2{ 0.0f, 0.0f };
    int x, y, w, h;
    if (!PlatformGetMonitorBounds(monitor, &x, &y, &w, &h)) {
        TraceLog(LOG_WARNING, "GLFW: Failed to find selected monitor");
        return Vector2{ 0.0f, 0.0f };
    }
    return Vector2{ (float)x, (float)y };
}

// Size of the monitor's largest video mode
static bool MonitorLargestMode(int monitor, int *width, int *height)
{
    if (monitor < 0 || monitor >= PlatformGetMonitorCount()) {
        TraceLog(LOG_WARNING, "GLFW: Failed to find selected monitor");
        return false;
    }
    if (!PlatformGetMonitorLargestMode(monitor, width, height)) {
        TraceLog(LOG_WARNING, "GLFW: Failed to find video mode for selected monitor");
        return false;
    }
    return true;
}

int GetMonitorWidth(int monitor)
{
    if (!CoreRequireWindow(__func__)) return 0;
    int width, height;
    return MonitorLargestMode(monitor, &width, &height) ? width : 0;
}

int GetMonitorHeight(int monitor)
{
    if (!CoreRequireWindow(__func__)) return 0;
    int width, height;
    return MonitorLargestMode(monitor, &width, &height) ? height : 0;
}

int GetMonitorRefreshRate(int monitor)
{
    if (!CoreRequireWindow(__func__)) return 0;
    int width, height, refresh;
    if (!PlatformGetMonitorCurrentMode(monitor, &width, &height, &refresh)) {
        TraceLog(LOG_WARNING, "GLFW: Failed to find selected monitor");
        return 0;
    }
    return refresh;
}

Vector2 GetWindowPosition(void)
{
    if (!CoreRequireWindow(__func__)) return Vector2{ 0.0f, 0.0f };
    return PlatformGetPosition();
}

// Scale from logical window pixels to framebuffer pixels (1 without a high-DPI framebuffer)
Vector2 GetWindowScaleDPI(void)
{
    if (!CoreRequireWindow(__func__)) return Vector2{ 1.0f, 1.0f };
    int width, height, framebufferWidth, framebufferHeight;
    PlatformGetSize(&width, &height);
    PlatformGetDrawableSize(&framebufferWidth, &framebufferHeight);
    if (width <= 0 || height <= 0) return Vector2{ 1.0f, 1.0f };
    return Vector2{ (float)framebufferWidth/width, (float)framebufferHeight/height };
}
