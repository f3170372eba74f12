// The frame: BeginDrawing/EndDrawing, clearing, the 2D camera, scissor and blend modes, and the clocks
// (target frame time, frame time, FPS, elapsed time).

#include "engine.h"
#include "core/camera.h"
#include "core/core.h"
#include "core/hooks.h"
#include "base/tracelog.h"
#include "platform/platform.h"
#include "render/render.h"
#include "replay/observation.h"

#include <cmath>

// Set background color (framebuffer clear color); what is still in the batch lands on top
void ClearBackground(Color color)
{
    if (!CoreRequireWindow(__func__)) return;
    RenderClear(color);
}

// Setup canvas (framebuffer) to start drawing
void BeginDrawing(void)
{
    if (!CoreRequireWindow(__func__)) return;
    double current = ObservedClock();
    CORE.update = current - CORE.previous;
    CORE.previous = current;
    RenderSetModelview(nullptr);
}

// When the frame that started `frameStart` is due to end under the target frame time. Paced
// frames end on a grid of absolute deadlines, so that a late wake-up or a slow frame shortens
// the next waits (a little each) instead of pushing every later frame back. Falling more than
// MAX_CATCH_UP behind (a long stall: loading, a debugger) or a new target starts a new grid from
// the frame's start.
static double FrameDeadline(double frameStart, double now)
{
    constexpr double MAX_CATCH_UP = 0.1;
    double deadline = CORE.deadline + CORE.target;
    if (CORE.deadline <= 0.0 || deadline < now - MAX_CATCH_UP || deadline > now + CORE.target) {
        deadline = frameStart + CORE.target;
    }
    return deadline;
}

// End canvas drawing: show the frame (it may still be drawn while the script goes on), wait out
// the target frame time, then poll input
void EndDrawing(void)
{
    if (!CoreRequireWindow(__func__)) return;
    RenderEndFrame();
    CoreFrameEnded();
    RenderPresent(PlatformSwapBuffers);

    double current = ObservedClock();
    double frameStart = CORE.previous - CORE.update;
    CORE.draw = current - CORE.previous;
    CORE.previous = current;
    CORE.frame = CORE.update + CORE.draw;

    double waitUntil = 0.0;
    if (CORE.target > 0.0) {
        // Catching up, a frame is shortened by at most a fiftieth of the target
        double deadline = FrameDeadline(frameStart, current);
        double earliest = frameStart + 0.98*CORE.target;
        CORE.deadline = deadline;
        if (deadline < earliest) deadline = earliest;
        if (current < deadline) waitUntil = deadline;
    }
    // Observed, the clock is read whether or not the frame waited, so that a replay reads it
    // as often as the recording did
    if (PlatformEndFrame(ObservedDeadlineOnPlatform(waitUntil)) || Observing()) {
        current = ObservedClock();
        CORE.frame += current - CORE.previous;
        CORE.previous = current;
    }

    CORE.resized = false;
    PlatformPollEvents();
    ObservedPollEnded();
}

// Begin 2D mode with a custom camera; it replaces any camera already in use
void BeginMode2D(Camera2D camera)
{
    if (!CoreRequireWindow(__func__)) return;
    float matrix[16];
    GetCameraMatrix2D(camera, matrix);
    RenderSetModelview(matrix);
}

void EndMode2D(void)
{
    if (!CoreRequireWindow(__func__)) return;
    RenderSetModelview(nullptr);
}

// Begin scissor mode: only the rectangle (screen pixels, top-left origin) is drawn and cleared
void BeginScissorMode(int x, int y, int width, int height)
{
    if (!CoreRequireWindow(__func__)) return;
    RenderSetScissor(true, x, y, width, height);
}

void EndScissorMode(void)
{
    if (!CoreRequireWindow(__func__)) return;
    RenderSetScissor(false, 0, 0, 0, 0);
}

// Begin blending mode (BlendMode); it replaces any mode already in use
void BeginBlendMode(int mode)
{
    if (!CoreRequireWindow(__func__)) return;
    RenderSetBlendMode(mode);
}

void EndBlendMode(void)
{
    if (!CoreRequireWindow(__func__)) return;
    RenderSetBlendMode(BLEND_ALPHA);
}

// A window kept for the next run starts it blending as a new one does
void FrameWindowChanged(WindowChange change)
{
    if (change == WindowChange::EMPTYING) RenderSetBlendMode(BLEND_ALPHA);
}

//----------------------------------------------------------------------------------
// Timing
//----------------------------------------------------------------------------------

// Set target FPS (maximum); 0 or less: no target
void SetTargetFPS(int fps)
{
    CORE.target = (fps < 1) ? 0.0 : 1.0/(double)fps;
    CORE.deadline = 0.0;
    TraceLog(LOG_INFO, "TIMER: Target time per frame: %02.03f milliseconds", (float)CORE.target*1000.0f);
}

// Get current FPS: the average over the frame times sampled in the last half second.
// Samples are taken when this is called, at most one per 1/60 s.
int GetFPS(void)
{
    constexpr int SAMPLES = 30;
    constexpr float SAMPLE_STEP = 0.5f/SAMPLES;
    static float history[SAMPLES];
    static int index = 0;
    static int filled = 0;
    static float sum = 0.0f;
    static float lastSampleTime = 0.0f;

    float frameTime = GetFrameTime();
    if (frameTime <= 0.0f) return 0;

    // A clock that went back (a kept window's next run restarts it) is sampled from there on
    float now = (float)GetTime();
    if (filled == 0 || now - lastSampleTime > SAMPLE_STEP || now < lastSampleTime) {
        lastSampleTime = now;
        index = (index + 1) % SAMPLES;
        sum -= history[index];
        history[index] = frameTime;
        sum += frameTime;
        if (filled < SAMPLES) filled++;
    }
    if (sum <= 0.0f) return 0;
    return (int)roundf(filled/sum);
}

// Get the length of the previous frame in seconds (update, drawing and wait)
float GetFrameTime(void)
{
    return (float)CORE.frame;
}

// Get elapsed time in seconds since InitWindow
double GetTime(void)
{
    return ObservedTime();
}
