// Engine-internal texture helpers.
#pragma once

#include "engine.h"

// True for an id the engine loaded and has not unloaded.
bool IsTextureLive(unsigned int id);

// A texture the engine keeps for itself (a font's atlas): drawn like any other, but
// UnloadTexture leaves it alone, so a script's made-up record cannot delete it.
Texture2D LoadEngineTexture(Image image);
void UnloadEngineTexture(Texture2D texture);
// A texture the renderer made for the engine (a render target's): live, engine-owned; and
// forgotten again when its owner releases it.
void AdoptEngineTexture(unsigned int id);
void ForgetEngineTexture(unsigned int id);

// Deletes every loaded texture while its GL context lives on (a window kept open across runs).
void UnloadAllTextures(void);
