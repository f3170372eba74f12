// The constant tables (engine/include/constants/*.def) against what scripts see: after the
// binding layer registers, every script row is a constant holding the value the engine's enum
// (or named colour) has, scripts see no other constant of those families, the generated texts
// define the rows in table order, and the SDL key map reads every scancode a row names as that
// row's key.

#include "bindings/registration.hpp"
#include "base/colours.h"
#include "platform/sdl/keymap.h"

#include "engine.h"

#include <gtest/gtest.h>
#include <mruby/array.h>
#include <mruby/string.h>
#include <mruby/variable.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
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
#define TEXTURE_FILTER(name, value) { #name, name },
#define TEXTURE_WRAP(name, value) { #name, name },
#define NPATCH_LAYOUT(name, value) { #name, name },
#define BLEND_MODE(name, value) { #name, name },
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
#include "constants/texture_filters.def"
#include "constants/texture_wraps.def"
#include "constants/npatch_layouts.def"
#include "constants/blend_modes.def"
};
#undef TEXTURE_FILTER
#undef TEXTURE_WRAP
#undef NPATCH_LAYOUT
#undef BLEND_MODE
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

// Every colour row with the engine's named colour
struct ColourRow { const char *name; Color engine; };
#define COLOUR(name, red, green, blue, alpha) { #name, COLOUR_##name },
const ColourRow COLOUR_ROWS[] = {
#include "constants/colours.def"
};
#undef COLOUR
#undef CONSTANT_GROUP

// The name prefixes of the constant families the tables make
const char *const FAMILIES[] = { "KEY_", "MOUSE_", "GAMEPAD_", "GESTURE_", "FLAG_", "LOG_", "MUSIC_",
                                 "TEXTURE_FILTER_", "TEXTURE_WRAP_", "NPATCH_", "BLEND_" };

bool InAFamily(const std::string &name)
{
    for (const char *prefix : FAMILIES) {
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

// A fresh interpreter with the whole binding layer registered, as a host starts one
class ConstantTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        mrb = mrb_open();
        ASSERT_NE(mrb, nullptr);
        register_binding_layer(mrb);
        ASSERT_EQ(mrb->exc, nullptr);
        object = mrb_obj_value(mrb->object_class);
    }

    void TearDown() override
    {
        if (mrb) mrb_close(mrb);
    }

    // The value scripts see for a row, after checking it is defined
    mrb_value ScriptValue(const char *row)
    {
        mrb_sym name = mrb_intern_cstr(mrb, row);
        EXPECT_TRUE(mrb_const_defined(mrb, object, name)) << row << " is not defined for scripts";
        return mrb_const_defined(mrb, object, name) ? mrb_const_get(mrb, object, name) : mrb_nil_value();
    }

    // The names of the constants scripts see that `picks` chooses
    template <class Picks>
    std::set<std::string> ScriptConstants(Picks picks)
    {
        mrb_value names = mrb_mod_constants(mrb, object);
        std::set<std::string> found;
        for (mrb_int i = 0; i < RARRAY_LEN(names); i++) {
            mrb_sym name = mrb_symbol(mrb_ary_entry(names, i));
            if (picks(name)) found.insert(mrb_sym_name(mrb, name));
        }
        return found;
    }

    mrb_state *mrb = nullptr;
    mrb_value object;
};

// The names of one set missing from the other, for a readable failure
std::string Missing(const std::set<std::string> &from, const std::set<std::string> &in)
{
    std::string names;
    for (const std::string &name : from) {
        if (!in.count(name)) names += (names.empty() ? "" : " ") + name;
    }
    return names;
}

} // namespace

TEST_F(ConstantTables, ScriptsSeeEveryRowWithTheEnginesValueAndNothingElse)
{
    std::set<std::string> tabled;
    for (const ScriptConstant &row : SCRIPT_CONSTANTS) {
        EXPECT_TRUE(tabled.insert(row.name).second) << row.name << " is in two rows";
        mrb_value value = ScriptValue(row.name);
        ASSERT_TRUE(mrb_integer_p(value)) << row.name << " is not an Integer";
        EXPECT_EQ((long long)mrb_integer(value), row.engineValue) << row.name;
    }
    EXPECT_EQ(tabled.size(), 109u + 3 + 11 + 18 + 6 + 11 + 14 + 8 + 7 + 6 + 4 + 3 + 5) << "the constants scripts rely on";

    // Every constant of the families scripts see comes from a row
    std::set<std::string> seen = ScriptConstants([&](mrb_sym name) { return InAFamily(mrb_sym_name(mrb, name)); });
    EXPECT_EQ(Missing(seen, tabled), "") << "defined for scripts but in no table";
}

TEST_F(ConstantTables, ScriptsSeeEveryColourRowWithTheEnginesChannelsAndNoOtherColour)
{
    struct RClass *colourClass = mrb_class_get(mrb, "Colour");
    const char *const readers[] = { "red", "green", "blue", "alpha" };
    std::set<std::string> tabled;
    for (const ColourRow &row : COLOUR_ROWS) {
        tabled.insert(row.name);
        mrb_value colour = ScriptValue(row.name);
        ASSERT_TRUE(mrb_obj_is_kind_of(mrb, colour, colourClass)) << row.name << " is not a Colour";
        const unsigned char channels[] = { row.engine.r, row.engine.g, row.engine.b, row.engine.a };
        for (int c = 0; c < 4; c++) {
            mrb_value value = mrb_funcall(mrb, colour, readers[c], 0);
            ASSERT_TRUE(mrb_integer_p(value)) << row.name << "." << readers[c];
            EXPECT_EQ(mrb_integer(value), channels[c]) << row.name << "." << readers[c];
        }
    }
    EXPECT_EQ(tabled.size(), 26u) << "the predefined colours scripts rely on";

    // Every Colour constant scripts see comes from a row
    std::set<std::string> seen = ScriptConstants([&](mrb_sym name) {
        return mrb_obj_is_kind_of(mrb, mrb_const_get(mrb, object, name), colourClass);
    });
    EXPECT_EQ(Missing(seen, tabled), "") << "defined for scripts but in no table";
}

TEST(ConstantTexts, EachTextDefinesItsRowsInTableOrderAndTogetherTheyDefineEveryRow)
{
    // Each script row's place in the tables, in the order the tables are included above
    std::map<std::string, size_t> place;
    for (const ScriptConstant &row : SCRIPT_CONSTANTS) place.emplace(row.name, place.size());
    for (const ColourRow &row : COLOUR_ROWS) place.emplace(row.name, place.size());

    const std::regex definition("^([A-Z][A-Z0-9_]*) *= ");
    std::set<std::string> defined;
    size_t texts = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(CONSTANT_TEXTS_DIR)) {
        if (entry.path().extension() != ".rb") continue;
        texts++;
        std::ifstream text(entry.path());
        std::string line;
        size_t last = 0;
        bool first = true;
        while (std::getline(text, line)) {
            std::smatch match;
            if (!std::regex_search(line, match, definition)) continue;
            const std::string name = match[1];
            ASSERT_TRUE(place.count(name)) << entry.path() << " defines " << name << ", which no row has";
            EXPECT_TRUE(first || place[name] > last) << entry.path() << ": " << name << " out of table order";
            EXPECT_TRUE(defined.insert(name).second) << name << " is defined twice";
            last = place[name];
            first = false;
        }
    }
    EXPECT_EQ(texts, 10u) << "keyboard, mouse, gamepad, gestures, window, misc, colour, music, textures and render textures";
    EXPECT_EQ(defined.size(), place.size()) << "every row is defined by one text";
}

TEST(KeyboardKeyTable, TheSdlKeyMapReadsEachScancodeAsItsRowsKey)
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
