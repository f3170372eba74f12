// The controls of engine_host.h: the end-of-frame hook and the request that ends a script's loop.

#include "engine_host.h"
#include "hosting/host_control.h"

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
