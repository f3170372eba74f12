// The SDL event pump: turns SDL events into the engine's platform events (platform/events.h),
// which go on to the input and window state. Runs once per frame at the end of EndDrawing, and
// while a minimised window waits.

#include "platform/platform.h"
#include "platform/events.h"
#include "platform/sdl/keymap.h"
#include "input/input.h"

#include <SDL2/SDL.h>

// SDL numbers buttons left 1, middle 2, right 3; the engine's MOUSE_*_BUTTON ids follow the
// table engine/include/constants/mouse_buttons.def. -1 for buttons the engine does not know.
static int MouseButtonFromSdl(Uint8 button)
{
    // One case per row of the table, so each SDL button listed there maps to its engine id.
    switch (button) {
#define CONSTANT_GROUP(title)
#define MOUSE_BUTTON(name, value, sdlButton) case sdlButton: return name;
#include "constants/mouse_buttons.def"
#undef CONSTANT_GROUP
#undef MOUSE_BUTTON
        default: return -1;
    }
}

// Window events the engine has no type for are dropped at the default case.
static void HandleWindowEvent(const SDL_WindowEvent &event)
{
    PlatformEvent out = {};
    switch (event.event) {
        // Taken from SIZE_CHANGED, which SDL sends for any size change, including ones the program
        // asked for, not only for the user's resizes.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.type = PLATFORM_EVENT_WINDOW_SIZE;
            out.width = event.data1;
            out.height = event.data2;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:    out.type = PLATFORM_EVENT_WINDOW_MINIMIZED; break;
        case SDL_WINDOWEVENT_MAXIMIZED:    out.type = PLATFORM_EVENT_WINDOW_MAXIMIZED; break;
        case SDL_WINDOWEVENT_RESTORED:     out.type = PLATFORM_EVENT_WINDOW_RESTORED; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.type = PLATFORM_EVENT_FOCUS_GAINED; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:   out.type = PLATFORM_EVENT_FOCUS_LOST; break;
        case SDL_WINDOWEVENT_ENTER:        out.type = PLATFORM_EVENT_CURSOR_ENTER; break;
        case SDL_WINDOWEVENT_LEAVE:        out.type = PLATFORM_EVENT_CURSOR_LEAVE; break;
        case SDL_WINDOWEVENT_CLOSE:        out.type = PLATFORM_EVENT_CLOSE_REQUEST; break;
        default: return;
    }
    PlatformDispatchEvent(out);
}

static void HandleEvent(const SDL_Event &event)
{
    PlatformEvent out = {};
    switch (event.type) {
        case SDL_QUIT:
            out.type = PLATFORM_EVENT_CLOSE_REQUEST;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeated key downs are dropped, so only real presses and releases reach the
            // input state.
            if (event.key.repeat) return;
            out.type = PLATFORM_EVENT_KEY;
            // Scancodes give the key's position whatever the keyboard layout; ones the map lacks
            // come back as 0.
            out.key = PlatformKeyFromScancode(event.key.keysym.scancode);
            out.down = event.type == SDL_KEYDOWN;
            break;
        case SDL_TEXTINPUT:
            out.type = PLATFORM_EVENT_TEXT;
            // Points into the SDL event's own buffer, valid only for this dispatch, which is why
            // receivers copy it.
            out.text = event.text.text;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.type = PLATFORM_EVENT_MOUSE_BUTTON;
            out.button = MouseButtonFromSdl(event.button.button);
            out.down = event.type == SDL_MOUSEBUTTONDOWN;
            // Buttons the table lacks come back as -1 and are dropped before dispatch.
            if (out.button < 0) return;
            break;
        case SDL_MOUSEMOTION:
            out.type = PLATFORM_EVENT_MOUSE_MOTION;
            out.x = (float)event.motion.x;
            out.y = (float)event.motion.y;
            out.dx = (float)event.motion.xrel;
            out.dy = (float)event.motion.yrel;
            break;
        case SDL_MOUSEWHEEL:
            // Fractional steps from touchpads; "natural" scrolling reports flipped directions
            out.type = PLATFORM_EVENT_MOUSE_WHEEL;
            // preciseY keeps fractional touchpad steps; negating flipped ones keeps positive
            // meaning away from the user.
            out.dy = event.wheel.preciseY;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) out.dy = -out.dy;
            break;
        case SDL_DROPBEGIN:
            out.type = PLATFORM_EVENT_DROP_BEGIN;
            break;
        case SDL_DROPFILE:
            out.type = PLATFORM_EVENT_DROP_FILE;
            out.text = event.drop.file;
            PlatformDispatchEvent(out);             // copied; SDL hands over the path's memory
            SDL_free(event.drop.file);
            return;
        default:
            return;
    }
    PlatformDispatchEvent(out);
}

static void DrainEvents(void)
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void PlatformPollEvents(void)
{
    if (!PlatformIsOpen()) return;
    // A new input frame starts before the drain, so this frame's events land in it.
    InputBeginPoll();
    DrainEvents();
}

void PlatformWaitEvents(void)
{
    if (!PlatformIsOpen()) return;
    SDL_Event event;
    // Blocks for the first event (a failed wait handles none), then takes whatever else is
    // pending. Unlike a poll, no new input frame is started.
    if (SDL_WaitEvent(&event)) HandleEvent(event);
    DrainEvents();
}
