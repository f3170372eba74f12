// The window and frame code's side of engine_host.h.
#pragma once

void HostFrameEnd(void);                // EndDrawing, after drawing and before the swap
bool HostScriptEndRequested(void);      // WindowShouldClose answers true while this does
void HostWindowOpened(void);            // InitWindow: a new window clears the request
