// SDL scancodes to the engine's KEY_* codes (physical key positions, US layout names).
#pragma once

#include <SDL2/SDL_scancode.h>

int PlatformKeyFromScancode(SDL_Scancode scancode);   // KEY_UNKNOWN for keys the engine does not know
