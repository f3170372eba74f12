// Screenshots (TakeScreenshot and F12) and the Control-F12 GIF recording. Reached from the
// input state (F12, through the hook this file adds while the program starts), and from the frame
// (each EndDrawing) and the window (open, close) through hosting/wiring.cpp.

#include "core/core.h"
#include "core/hooks.h"
#include "core/files.h"
#include "capture/gif_recorder.h"
#include "render/render.h"
#include "textures/image.h"
#include "base/colours.h"

#include "engine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

static constexpr int RECORD_EVERY = 10;         // frames between two captured GIF frames
static constexpr int RECORD_DELAY_CS = 10;      // display time of one GIF frame, 1/100 s
static constexpr int INDICATOR_PERIOD = 15;     // frames the indicator stays on, then off

static struct {
    int counter = 0;                // numbers screenshots and recordings alike
    GifRecorder recorder;
    FILE *file = nullptr;           // the recording, written as its frames come
    char path[32] = "";
    int frameCounter = 0;
} screenshot;

// The first number from `counter` on whose file (`pattern` with the number) is not there yet.
static int NextFreeNumber(const char *pattern, int counter)
{
    char name[32];
    for (;; counter++) {
        snprintf(name, sizeof name, pattern, counter);
        if (access(name, F_OK) != 0) return counter;
    }
}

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

static bool WriteRecording(const unsigned char *data, size_t size)
{
    return fwrite(data, 1, size, screenshot.file) == size;
}

static void StartRecording(void)
{
    const int number = NextFreeNumber("./screenrec%03i.gif", screenshot.counter + 1);
    snprintf(screenshot.path, sizeof screenshot.path, "./screenrec%03i.gif", number);
    screenshot.file = fopen(screenshot.path, "wb");
    if (screenshot.file == nullptr) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to open file", screenshot.path);
        return;
    }
    if (!screenshot.recorder.Begin(GetScreenWidth(), GetScreenHeight(), WriteRecording)) {
        fclose(screenshot.file);
        screenshot.file = nullptr;
        remove(screenshot.path);
        TraceLog(LOG_WARNING, "SYSTEM: Failed to start animated GIF recording");
        return;
    }
    screenshot.frameCounter = 0;
    screenshot.counter = number;
    TraceLog(LOG_INFO, "SYSTEM: Start animated GIF recording: screenrec%03i.gif", screenshot.counter);
}

static void FinishRecording(void)
{
    bool written = screenshot.recorder.Finish();
    written = fclose(screenshot.file) == 0 && written;
    screenshot.file = nullptr;
    if (written) TraceLog(LOG_INFO, "FILEIO: [%s] File saved successfully", screenshot.path);
    else TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to write file", screenshot.path);
    TraceLog(LOG_INFO, "SYSTEM: Finish animated GIF recording");
}

// F12 was pressed: with Control as the only modifier it starts or stops a GIF recording,
// otherwise it saves "screenshot<NNN>.png". One counter numbers both kinds of file; a number
// whose file is already there (an earlier run's) is passed over, so nothing is overwritten.
void CaptureKeyPressed(bool controlOnly)
{
    if (controlOnly) {
        if (screenshot.recorder.Recording()) FinishRecording();
        else StartRecording();
        return;
    }

    screenshot.counter = NextFreeNumber("screenshot%03i.png", screenshot.counter);
    char name[32];
    snprintf(name, sizeof name, "screenshot%03i.png", screenshot.counter);
    TakeScreenshot(name);
    screenshot.counter++;
}

// EndDrawing's hook, after the batch is flushed and before the swap: while recording, every
// 10th frame is captured and the blinking "RECORDING" indicator is drawn (after the capture).
void CaptureFrameEnded(void)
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
        DrawCircle(30, screenHeight - 20, 10, COLOUR_RED);
        DrawText("RECORDING", 50, screenHeight - 25, 10, COLOUR_MAROON);
        RenderFlush();
    }
}

// A recording in progress when the window closes is finished, so its file is a complete GIF.
void CaptureWindowChanged(WindowChange change)
{
    if (change == WindowChange::OPENED) return;
    if (screenshot.recorder.Recording()) FinishRecording();
    screenshot.frameCounter = 0;
}
