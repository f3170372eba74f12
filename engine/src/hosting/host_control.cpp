// The controls of engine_host.h: the end-of-frame hook, the request that ends a script's loop,
// and the release of everything a finished script loaded. Keeping the window is window.cpp's.

#include "engine_host.h"
#include "audio/audio.h"
#include "hosting/host_control.h"
#include "text/font.h"
#include "base/pixel_buffers.h"
#include "textures/texture.h"

static void (*frameEndHook)(void *data) = nullptr;
static void *frameEndData = nullptr;
static bool scriptEndRequested = false;

void SetFrameEndHook(void (*hook)(void *data), void *data)
{
    frameEndHook = hook;
    frameEndData = data;
}

void SetScriptEndRequested(bool requested)
{
    scriptEndRequested = requested;
}

void HostFrameEnd(void)
{
    if (frameEndHook) frameEndHook(frameEndData);
}

bool HostScriptEndRequested(void)
{
    return scriptEndRequested;
}

void HostWindowOpened(void)
{
    scriptEndRequested = false;
}

void ReleaseLoadedResources(void)
{
    if (IsAudioDeviceReady()) CloseAudioDevice();
    AudioBufferReleaseAll();
    ReleaseLoadedFonts();
    UnloadAllTextures();
    ReleaseAllImagePixels();
}
