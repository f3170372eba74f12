// SDL scancodes (physical key positions) to the engine's KEY_* codes.

#include "platform/sdl/keymap.h"

int PlatformKeyFromScancode(SDL_Scancode scancode)
{
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 65 + (scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return 49 + (scancode - SDL_SCANCODE_1);
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return 290 + (scancode - SDL_SCANCODE_F1);
    if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24) return 302 + (scancode - SDL_SCANCODE_F13);
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) return 321 + (scancode - SDL_SCANCODE_KP_1);

    switch (scancode) {
        case SDL_SCANCODE_0:              return 48;
        case SDL_SCANCODE_RETURN:         return 257;
        case SDL_SCANCODE_ESCAPE:         return 256;
        case SDL_SCANCODE_BACKSPACE:      return 259;
        case SDL_SCANCODE_TAB:            return 258;
        case SDL_SCANCODE_SPACE:          return 32;
        case SDL_SCANCODE_MINUS:          return 45;
        case SDL_SCANCODE_EQUALS:         return 61;
        case SDL_SCANCODE_LEFTBRACKET:    return 91;
        case SDL_SCANCODE_RIGHTBRACKET:   return 93;
        case SDL_SCANCODE_BACKSLASH:      return 92;
        case SDL_SCANCODE_SEMICOLON:      return 59;
        case SDL_SCANCODE_APOSTROPHE:     return 39;
        case SDL_SCANCODE_GRAVE:          return 96;
        case SDL_SCANCODE_COMMA:          return 44;
        case SDL_SCANCODE_PERIOD:         return 46;
        case SDL_SCANCODE_SLASH:          return 47;
        case SDL_SCANCODE_CAPSLOCK:       return 280;
        case SDL_SCANCODE_PRINTSCREEN:    return 283;
        case SDL_SCANCODE_SCROLLLOCK:     return 281;
        case SDL_SCANCODE_PAUSE:          return 284;
        case SDL_SCANCODE_INSERT:         return 260;
        case SDL_SCANCODE_HOME:           return 268;
        case SDL_SCANCODE_PAGEUP:         return 266;
        case SDL_SCANCODE_DELETE:         return 261;
        case SDL_SCANCODE_END:            return 269;
        case SDL_SCANCODE_PAGEDOWN:       return 267;
        case SDL_SCANCODE_RIGHT:          return 262;
        case SDL_SCANCODE_LEFT:           return 263;
        case SDL_SCANCODE_DOWN:           return 264;
        case SDL_SCANCODE_UP:             return 265;
        case SDL_SCANCODE_NUMLOCKCLEAR:   return 282;
        case SDL_SCANCODE_KP_DIVIDE:      return 331;
        case SDL_SCANCODE_KP_MULTIPLY:    return 332;
        case SDL_SCANCODE_KP_MINUS:       return 333;
        case SDL_SCANCODE_KP_PLUS:        return 334;
        case SDL_SCANCODE_KP_ENTER:       return 335;
        case SDL_SCANCODE_KP_0:           return 320;
        case SDL_SCANCODE_KP_PERIOD:      return 330;
        case SDL_SCANCODE_KP_EQUALS:      return 336;
        case SDL_SCANCODE_NONUSBACKSLASH: return 161;
        case SDL_SCANCODE_APPLICATION:    return 348;
        case SDL_SCANCODE_LCTRL:          return 341;
        case SDL_SCANCODE_LSHIFT:         return 340;
        case SDL_SCANCODE_LALT:           return 342;
        case SDL_SCANCODE_LGUI:           return 343;
        case SDL_SCANCODE_RCTRL:          return 345;
        case SDL_SCANCODE_RSHIFT:         return 344;
        case SDL_SCANCODE_RALT:           return 346;
        case SDL_SCANCODE_RGUI:           return 347;
        default:                          return -1;
    }
}
