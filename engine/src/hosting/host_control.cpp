// The controls of engine_host.h: the end-of-frame hook, the request that ends a script's loop,
// the release of everything a finished script loaded, and the preparation for exit. Keeping the
// window is window.cpp's.

#include "engine_host.h"
#include "audio/audio.h"
#include "audio/wave.h"
#include "core/core.h"
#include "core/hooks.h"
#include "text/font.h"
#include "base/pixel_buffers.h"
#include "textures/texture.h"
#include "render/render.h"

static void (*frameEndHook)(void *data) = nullptr;
static void *frameEndData = nullptr;

void SetFrameEndHook(void (*hook)(void *data), void *data)
{
    frameEndHook = hook;
    frameEndData = data;
}

void DrawOverFrame(void (*draw)(void *data), void *data)
{
    if (IsWindowReady()) RenderOverFrame(draw, data);
}

void SetScriptEndRequested(bool requested)
{
    CORE.scriptEndRequested = requested;
}

bool WindowCloseWasRequested(void)
{
    return CORE.closeEverRequested;
}

void HostFrameEnded(void)
{
    if (frameEndHook == nullptr) return;
    frameEndHook(frameEndData);
    RenderFlush();      // what the hook drew over the frame (a console) is shown with it
}

// A newly opened window starts a new run: the request that ended the last one is cleared
void HostWindowChanged(WindowChange change)
{
    if (change == WindowChange::OPENED) CORE.scriptEndRequested = false;
}

void ReleaseLoadedResources(void)
{
    if (IsAudioDeviceReady()) CloseAudioDevice();
    AudioBufferReleaseAll();
    ReleaseAllWaves();
    ReleaseLoadedFonts();
    UnloadAllTextures();
    ReleaseAllImagePixels();
}

void PrepareForExit(void)
{
    RenderTakeContextBack();
}
