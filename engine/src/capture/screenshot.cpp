// Screenshots (TakeScreenshot and F12) and the Control-F12 GIF recording. Reached from the
// input state (F12), the frame (each EndDrawing) and the window (open, close) through the hooks
// this file adds while the program starts.

#include "core/core.h"
#include "core/hooks.h"
#include "core/files.h"
#include "capture/gif_recorder.h"
#include "render/render.h"
#include "textures/image.h"
#include "input/input.h"

#include "engine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

static constexpr int RECORD_EVERY = 10;         // frames between two captured GIF frames
static constexpr int RECORD_DELAY_CS = 10;      // display time of one GIF frame, 1/100 s
static constexpr int INDICATOR_PERIOD = 15;     // frames the indicator stays on, then off

static struct {
    int counter = 0;                // numbers screenshots and recordings alike
    GifRecorder recorder;
    int frameCounter = 0;
} screenshot;

// Takes a screenshot of current screen (PNG, BMP, JPG or RAW by the file's extension)
void TakeScreenshot(const char *fileName)
{
    if (!fileName || !CoreRequireWindow(__func__)) return;

    Image image = LoadScreenImage(CORE.renderWidth, CORE.renderHeight);
    bool written = image.data && ExportImage(image, fileName);
    UnloadImage(image);

    // Only a file actually written is reported as a screenshot
    if (written) TraceLog(LOG_INFO, "SYSTEM: [%s] Screenshot taken successfully", fileName);
}

static void StartRecording(void)
{
    int width = GetScreenWidth(), height = GetScreenHeight();
    if (!screenshot.recorder.Begin(width, height)) {
        TraceLog(LOG_WARNING, "SYSTEM: Failed to start animated GIF recording");
        return;
    }
    screenshot.frameCounter = 0;
    screenshot.counter++;
    TraceLog(LOG_INFO, "SYSTEM: Start animated GIF recording: screenrec%03i.gif", screenshot.counter);
}

static void FinishRecording(void)
{
    std::vector<unsigned char> bytes;
    bool encoded = screenshot.recorder.Finish(bytes);

    char path[32];
    snprintf(path, sizeof path, "./screenrec%03i.gif", screenshot.counter);
    if (encoded) SaveFileData(path, bytes.data(), bytes.size());
    else TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to write file", path);
    TraceLog(LOG_INFO, "SYSTEM: Finish animated GIF recording");
}

// F12 was pressed: with Control as the only modifier it starts or stops a GIF recording,
// otherwise it saves "screenshot<NNN>.png". One counter numbers both kinds of file.
static void ScreenshotHotkey(bool controlOnly)
{
    if (controlOnly) {
        if (screenshot.recorder.Recording()) FinishRecording();
        else StartRecording();
        return;
    }

    char name[32];
    snprintf(name, sizeof name, "screenshot%03i.png", screenshot.counter);
    TakeScreenshot(name);
    screenshot.counter++;
}

// EndDrawing's hook, after the batch is flushed and before the swap: while recording, every
// 10th frame is captured and the blinking "RECORDING" indicator is drawn (after the capture).
static void ScreenRecordingFrame(void)
{
    if (!screenshot.recorder.Recording()) return;

    screenshot.frameCounter++;
    const int width = screenshot.recorder.Width(), height = screenshot.recorder.Height();
    if (screenshot.frameCounter % RECORD_EVERY == 0) {
        std::vector<Color> pixels = RenderReadScreenPixels(width, height);
        if (pixels.size() == (size_t)width*height) screenshot.recorder.AddFrame(pixels.data(), RECORD_DELAY_CS);
    }

    // Drawn after the capture, so it shows on screen but never in the recording
    if ((screenshot.frameCounter/INDICATOR_PERIOD) % 2 == 1) {
        const int screenHeight = GetScreenHeight();
        DrawCircle(30, screenHeight - 20, 10, Color{ 230, 41, 55, 255 });          // red
        DrawText("RECORDING", 50, screenHeight - 25, 10, Color{ 190, 33, 55, 255 }); // maroon
        RenderFlush();
    }
}

// A recording in progress is dropped without being written when a window opens or closes.
static void ScreenRecordingDiscard(WindowChange change)
{
    if (change == WindowChange::Opened) return;
    screenshot.recorder.Discard();
    screenshot.frameCounter = 0;
}

[[maybe_unused]] static const bool hooksAdded =
    InputSetCaptureKeyHook(ScreenshotHotkey) &&
    CoreSetFrameEndHook(ScreenRecordingFrame) &&
    CoreAddWindowHook(ScreenRecordingDiscard);
