// The pointer over the window through SDL: visibility, relative (locked) mode, the standard
// system cursor shapes and warping.

#include "platform/input_platform.h"

#include <SDL2/SDL.h>

namespace {

// MOUSE_CURSOR_* 1..10 in order
constexpr SDL_SystemCursor SHAPES[] = {
    SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_IBEAM, SDL_SYSTEM_CURSOR_CROSSHAIR,
    SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_SIZEWE, SDL_SYSTEM_CURSOR_SIZENS,
    SDL_SYSTEM_CURSOR_SIZENWSE, SDL_SYSTEM_CURSOR_SIZENESW, SDL_SYSTEM_CURSOR_SIZEALL,
    SDL_SYSTEM_CURSOR_NO,
};
constexpr int SHAPE_COUNT = (int)(sizeof SHAPES/sizeof SHAPES[0]);

// Created on first use, freed when the window closes
SDL_Cursor *cursors[SHAPE_COUNT + 1];

// The window the engine draws to: the one holding the GL context
SDL_Window *Window(void)
{
    return SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_GetCurrentWindow() : nullptr;
}

} // namespace

void PlatformSetCursorVisible(bool visible)
{
    if (Window()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void PlatformSetRelativeMouse(bool relative)
{
    if (Window()) SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE);
}

void PlatformSetSystemCursor(int shape)
{
    if (!Window()) return;
    if (shape < 1 || shape > SHAPE_COUNT) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        return;
    }
    if (!cursors[shape]) cursors[shape] = SDL_CreateSystemCursor(SHAPES[shape - 1]);
    SDL_SetCursor(cursors[shape] ? cursors[shape] : SDL_GetDefaultCursor());
}

void PlatformWarpMouse(int x, int y)
{
    if (SDL_Window *window = Window()) SDL_WarpMouseInWindow(window, x, y);
}

void PlatformReleaseCursors(void)
{
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_SetRelativeMouseMode(SDL_FALSE);
        SDL_ShowCursor(SDL_ENABLE);
    }
    for (SDL_Cursor *&cursor : cursors) {
        if (cursor && SDL_WasInit(SDL_INIT_VIDEO)) SDL_FreeCursor(cursor);
        cursor = nullptr;
    }
}
