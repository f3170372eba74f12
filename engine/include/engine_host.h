// engine_host.h: what a program that hosts scripts (the zandor runner) asks of the game library
// beyond its script-facing API. The bindings never include this header.
#ifndef ZANDOR_ENGINE_HOST_H
#define ZANDOR_ENGINE_HOST_H

#include "engine.h"

#ifdef __cplusplus
extern "C" {
#endif

// Called by EndDrawing once the frame is drawn and before it is shown, so that a screenshot
// taken there holds the frame. One hook at a time; NULL removes it.
void SetFrameEndHook(void (*hook)(void *data), void *data);

// While requested, WindowShouldClose answers true: ends a script's frame loop as closing the
// window does, so that its own teardown runs. Opening a window clears the request.
void SetScriptEndRequested(bool requested);

#ifdef __cplusplus
}
#endif

#endif
