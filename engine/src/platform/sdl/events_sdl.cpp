// The SDL event pump: turns SDL events into input events (input/input.h) and window events
// (core/core.h). Runs once per frame at the end of EndDrawing, and while a minimised window waits.

#include "platform/platform.h"
#include "platform/sdl/keymap.h"
#include "core/core.h"
#include "input/input.h"

#include <SDL2/SDL.h>

namespace {

// SDL numbers buttons left 1, middle 2, right 3; the engine's MOUSE_*_BUTTON ids follow the
// table engine/include/constants/mouse_buttons.def. -1 for buttons the engine does not know.
int MouseButtonFromSdl(Uint8 button)
{
    switch (button) {
#define CONSTANT_GROUP(title)
#define MOUSE_BUTTON(name, value, sdlButton) case sdlButton: return name;
#include "constants/mouse_buttons.def"
#undef CONSTANT_GROUP
#undef MOUSE_BUTTON
        default: return -1;
    }
}

// Feeds each code point of a UTF-8 text to the character queue; malformed bytes are skipped.
void DecodeTextInput(const char *text)
{
    const unsigned char *s = (const unsigned char *)text;
    while (*s) {
        int codepoint, length;
        if (s[0] < 0x80)                { codepoint = s[0];        length = 1; }
        else if ((s[0] & 0xE0) == 0xC0) { codepoint = s[0] & 0x1F; length = 2; }
        else if ((s[0] & 0xF0) == 0xE0) { codepoint = s[0] & 0x0F; length = 3; }
        else if ((s[0] & 0xF8) == 0xF0) { codepoint = s[0] & 0x07; length = 4; }
        else { s++; continue; }

        bool valid = true;
        for (int i = 1; i < length; i++) {
            if ((s[i] & 0xC0) != 0x80) { valid = false; length = i; break; }
            codepoint = (codepoint << 6) | (s[i] & 0x3F);
        }
        if (valid) InputCharEvent(codepoint);
        s += length;
    }
}

void HandleWindowEvent(const SDL_WindowEvent &event)
{
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: CoreWindowSizeEvent(event.data1, event.data2); break;
        case SDL_WINDOWEVENT_MINIMIZED:    CoreWindowMinimizedEvent(true); break;
        case SDL_WINDOWEVENT_MAXIMIZED:    CoreWindowMaximizedEvent(true); break;
        case SDL_WINDOWEVENT_RESTORED:
            CoreWindowMinimizedEvent(false);
            CoreWindowMaximizedEvent(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: CoreWindowFocusEvent(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            CoreWindowFocusEvent(false);
            InputFocusLostEvent();
            break;
        case SDL_WINDOWEVENT_ENTER:        InputCursorEnterEvent(true); break;
        case SDL_WINDOWEVENT_LEAVE:        InputCursorEnterEvent(false); break;
        case SDL_WINDOWEVENT_CLOSE:        CoreCloseRequestEvent(); break;
        default: break;
    }
}

void HandleEvent(const SDL_Event &event)
{
    switch (event.type) {
        case SDL_QUIT:
            CoreCloseRequestEvent();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) break;
            if (InputKeyEvent(PlatformKeyFromScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN)) {
                CoreCloseRequestEvent();
            }
            break;
        case SDL_TEXTINPUT:
            DecodeTextInput(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = MouseButtonFromSdl(event.button.button);
            if (button >= 0) InputMouseButtonEvent(button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEMOTION:
            InputMouseMotionEvent((float)event.motion.x, (float)event.motion.y,
                                  (float)event.motion.xrel, (float)event.motion.yrel);
            break;
        case SDL_MOUSEWHEEL: {
            // Fractional steps from touchpads; "natural" scrolling reports flipped directions
            float steps = event.wheel.preciseY;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            InputMouseWheelEvent(steps);
            break;
        }
        case SDL_DROPBEGIN:
            InputDropBeginEvent();
            break;
        case SDL_DROPFILE:
            InputDropFileEvent(event.drop.file);    // copied; SDL hands over the path's memory
            SDL_free(event.drop.file);
            break;
        default:
            break;
    }
}

void DrainEvents(void)
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

} // namespace

void PlatformPollEvents(void)
{
    if (!PlatformIsOpen()) return;
    InputBeginPoll();
    DrainEvents();
}

void PlatformWaitEvents(void)
{
    if (!PlatformIsOpen()) return;
    SDL_Event event;
    if (SDL_WaitEvent(&event)) HandleEvent(event);
    DrainEvents();
}
