// SDL scancodes (physical key positions) to the engine's KEY_* codes, from the scancode column
// of engine/include/constants/keyboard_keys.def.

#include "platform/sdl/keymap.h"

#include "engine.h"

#include <array>

namespace {

struct ScancodeKey { SDL_Scancode scancode; int key; };

} // namespace

#define CONSTANT_GROUP(title)
#define KEYBOARD_KEY(name, value, scancode) { scancode, name },
#define ENGINE_KEY(name, value, scancode) { scancode, name },
static constexpr ScancodeKey ROWS[] = {
#include "constants/keyboard_keys.def"
};
#undef CONSTANT_GROUP
#undef KEYBOARD_KEY
#undef ENGINE_KEY

// A scancode read as two keys would make one of them unreachable
static constexpr bool EachScancodeOnce(void)
{
    for (const ScancodeKey &a : ROWS) {
        for (const ScancodeKey &b : ROWS) {
            if (&a != &b && a.scancode == b.scancode && a.scancode != SDL_SCANCODE_UNKNOWN) return false;
        }
    }
    return true;
}
static_assert(EachScancodeOnce(), "a scancode appears in two rows of keyboard_keys.def");

static constexpr std::array<int, SDL_NUM_SCANCODES> KEY_OF_SCANCODE = [] {
    std::array<int, SDL_NUM_SCANCODES> keys{};
    keys.fill(KEY_UNKNOWN);
    for (const ScancodeKey &row : ROWS) {
        if (row.scancode != SDL_SCANCODE_UNKNOWN) keys[row.scancode] = row.key;
    }
    return keys;
}();

int PlatformKeyFromScancode(SDL_Scancode scancode)
{
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return KEY_UNKNOWN;
    return KEY_OF_SCANCODE[scancode];
}
