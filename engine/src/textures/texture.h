// Engine-internal texture helpers.
#pragma once

// True for an id the engine loaded and has not unloaded.
bool IsTextureLive(unsigned int id);

// Forgets every loaded id once the GL context that owned them is gone (CloseWindow), so
// records of those textures draw and delete nothing in a later window.
void ForgetAllTextures(void);

// Deletes every loaded texture while its GL context lives on (a window kept open across runs).
void UnloadAllTextures(void);
