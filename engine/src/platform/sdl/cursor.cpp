// The pointer over the window through SDL: visibility, relative (locked) mode, the standard
// system cursor shapes and warping.

#include "platform/input_platform.h"
#include "platform/sdl/window_sdl.h"

#include "engine.h"

#include <SDL2/SDL.h>

#include <iterator>

namespace {

// The SDL system cursor of each MOUSE_CURSOR_* shape, from the table
// engine/include/constants/mouse_cursors.def (SDL_NUM_SYSTEM_CURSORS: SDL's default cursor)
struct CursorRow { int shape; SDL_SystemCursor sdl; };

} // namespace

#define CONSTANT_GROUP(title)
#define MOUSE_CURSOR(name, value, sdlCursor) { name, sdlCursor },
static constexpr CursorRow ROWS[] = {
#include "constants/mouse_cursors.def"
};
#undef CONSTANT_GROUP
#undef MOUSE_CURSOR

static constexpr int SHAPE_COUNT = (int)std::size(ROWS);

// The row of a shape; null for the default cursor and for shapes the table lacks
static const CursorRow *RowOf(int shape)
{
    for (const CursorRow &row : ROWS) {
        if (row.shape == shape) return row.sdl == SDL_NUM_SYSTEM_CURSORS ? nullptr : &row;
    }
    return nullptr;
}

// Created on first use, freed when the window closes
static SDL_Cursor *cursors[SHAPE_COUNT];

// The window the engine draws to
static SDL_Window *Window(void)
{
    return SDL_WasInit(SDL_INIT_VIDEO) ? SdlWindow() : nullptr;
}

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
    const CursorRow *row = RowOf(shape);
    if (!row) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        return;
    }
    SDL_Cursor *&cursor = cursors[row - ROWS];
    if (!cursor) cursor = SDL_CreateSystemCursor(row->sdl);
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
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
