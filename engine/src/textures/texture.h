// Engine-internal texture helpers.
#pragma once

// True for an id the engine loaded and has not unloaded.
bool IsTextureLive(unsigned int id);

// Deletes every loaded texture while its GL context lives on (a window kept open across runs).
void UnloadAllTextures(void);
