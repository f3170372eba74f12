// The constant tables (engine/include/constants/*.def) against what scripts see: after the
// binding layer registers, every script row is a constant holding the value the engine's enum
// has, scripts see no other constant of those families, and the SDL key map reads every
// scancode a row names as that row's key.

#include "bindings/registration.hpp"
#include "platform/sdl/keymap.h"

#include "engine.h"

#include <gtest/gtest.h>
#include <mruby/array.h>
#include <mruby/string.h>
#include <mruby/variable.h>

#include <set>
#include <string>

namespace {

// A script constant: its name and the value of the engine enumerator of the same row.
struct ScriptConstant { const char *name; long long engineValue; };

#define CONSTANT_GROUP(title)
#define KEYBOARD_KEY(name, value, scancode) { #name, name },
#define ENGINE_KEY(name, value, scancode)
#define MOUSE_BUTTON(name, value, sdlButton) { #name, name },
#define MOUSE_CURSOR(name, value, sdlCursor) { #name, name },
#define GAMEPAD_BUTTON(name, value, sdlButton) { #name, name },
#define GAMEPAD_AXIS(name, value, sdlAxis) { #name, name },
#define GESTURE(name, value) { #name, name },
#define CONFIG_FLAG(name, scriptName, value, note) { #scriptName, name },
#define TRACE_LOG_LEVEL(name, value, note) { #name, name },
#define MUSIC_CONTEXT_TYPE(name, value) { #name, name },
const ScriptConstant SCRIPT_CONSTANTS[] = {
#include "constants/keyboard_keys.def"
#include "constants/mouse_buttons.def"
#include "constants/mouse_cursors.def"
#include "constants/gamepad_buttons.def"
#include "constants/gamepad_axes.def"
#include "constants/gestures.def"
#include "constants/config_flags.def"
#include "constants/trace_log_levels.def"
#include "constants/music_context_types.def"
};
#undef KEYBOARD_KEY
#undef ENGINE_KEY
#undef MOUSE_BUTTON
#undef MOUSE_CURSOR
#undef GAMEPAD_BUTTON
#undef GAMEPAD_AXIS
#undef GESTURE
#undef CONFIG_FLAG
#undef TRACE_LOG_LEVEL
#undef MUSIC_CONTEXT_TYPE

// Every key row, scripts' and engine-only, with the scancode it is read from
struct KeyRow { const char *name; int key; SDL_Scancode scancode; };
#define KEYBOARD_KEY(name, value, scancode) { #name, name, scancode },
#define ENGINE_KEY(name, value, scancode) { #name, name, scancode },
const KeyRow KEY_ROWS[] = {
#include "constants/keyboard_keys.def"
};
#undef KEYBOARD_KEY
#undef ENGINE_KEY
#undef CONSTANT_GROUP

// The name prefixes of the constant families the tables make
const char *const FAMILIES[] = { "KEY_", "MOUSE_", "GAMEPAD_", "GESTURE_", "FLAG_", "LOG_", "MUSIC_" };

bool InAFamily(const std::string &name)
{
    for (const char *prefix : FAMILIES) {
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

} // namespace

TEST(ConstantTables, ScriptsSeeEveryRowWithTheEnginesValueAndNothingElse)
{
    mrb_state *mrb = mrb_open();
    ASSERT_NE(mrb, nullptr);
    register_binding_layer(mrb);
    ASSERT_EQ(mrb->exc, nullptr);
    mrb_value object = mrb_obj_value(mrb->object_class);

    for (const ScriptConstant &row : SCRIPT_CONSTANTS) {
        mrb_sym name = mrb_intern_cstr(mrb, row.name);
        ASSERT_TRUE(mrb_const_defined(mrb, object, name)) << row.name << " is not defined for scripts";
        mrb_value value = mrb_const_get(mrb, object, name);
        ASSERT_TRUE(mrb_integer_p(value)) << row.name << " is not an Integer";
        EXPECT_EQ((long long)mrb_integer(value), row.engineValue) << row.name;
    }

    // Every constant of the families scripts see comes from a row
    mrb_value names = mrb_mod_constants(mrb, object);
    std::set<std::string> tabled;
    for (const ScriptConstant &row : SCRIPT_CONSTANTS) {
        EXPECT_TRUE(tabled.insert(row.name).second) << row.name << " is in two rows";
    }
    size_t seen = 0;
    for (mrb_int i = 0; i < RARRAY_LEN(names); i++) {
        mrb_value symbol = mrb_ary_entry(names, i);
        std::string name = mrb_sym_name(mrb, mrb_symbol(symbol));
        if (!InAFamily(name)) continue;
        seen++;
        EXPECT_TRUE(tabled.count(name)) << name << " is defined for scripts but is in no table";
    }
    EXPECT_EQ(seen, tabled.size());
    EXPECT_EQ(seen, 109u + 3 + 11 + 18 + 6 + 11 + 14 + 8 + 7) << "the script constants scripts rely on";
    mrb_close(mrb);
}

TEST(ConstantTables, TheSdlKeyMapReadsEachScancodeAsItsRowsKey)
{
    size_t mapped = 0;
    for (const KeyRow &row : KEY_ROWS) {
        if (row.scancode == SDL_SCANCODE_UNKNOWN) continue;
        EXPECT_EQ(PlatformKeyFromScancode(row.scancode), row.key) << row.name;
        mapped++;
    }
    EXPECT_EQ(mapped, 105u + 12 + 1) << "scripts' keys read from a scancode, F13-F24 and WORLD_1";

    // Scancodes no row names read as no known key
    for (SDL_Scancode unknown : { SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_AC_BACK, SDL_SCANCODE_MUTE,
                                  SDL_SCANCODE_LANG1, (SDL_Scancode)(SDL_NUM_SCANCODES - 1),
                                  SDL_NUM_SCANCODES }) {
        EXPECT_EQ(PlatformKeyFromScancode(unknown), KEY_UNKNOWN) << (int)unknown;
    }
}
