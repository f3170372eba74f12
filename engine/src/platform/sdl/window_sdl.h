// The SDL window for the other SDL files of the platform (cursor, events). The GL context is
// current on the renderer's thread, so SDL's "current window" of the calling thread is no guide.
#pragma once

#include <SDL2/SDL.h>

SDL_Window *SdlWindow(void);   // null without a window
