// Writes a script constant text: a handwritten head, then the constants of the named tables,
// each expanded from its rows in engine/include/constants/<table>.def. Every set starts a group
// after a blank line; a CONSTANT_GROUP row titles it with a comment line.
//
// usage: constant_texts OUT HEAD TABLE...

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Row {
    const char *name;       // the script's name; null for a group title
    const char *value;      // as the table writes it
    const char *note;       // the comment after the constant, or the group's title
};

} // namespace

// Each row macro makes a Row from its script name, its value as written and its note
#define CONSTANT_GROUP(title) { nullptr, nullptr, title },
#define KEYBOARD_KEY(name, value, scancode) { #name, #value, "" },
#define ENGINE_KEY(name, value, scancode)
#define MOUSE_BUTTON(name, value, sdlButton) { #name, #value, "" },
#define MOUSE_CURSOR(name, value, sdlCursor) { #name, #value, "" },
#define GAMEPAD_BUTTON(name, value, sdlButton) { #name, #value, "" },
#define GAMEPAD_AXIS(name, value, sdlAxis) { #name, #value, "" },
#define GESTURE(name, value) { #name, #value, "" },
#define CONFIG_FLAG(name, scriptName, value, note) { #scriptName, #value, note },
#define TRACE_LOG_LEVEL(name, value, note) { #name, #value, note },
#define MUSIC_CONTEXT_TYPE(name, value) { #name, #value, "" },
#define TEXTURE_FILTER(name, value) { #name, #value, "" },
#define TEXTURE_WRAP(name, value) { #name, #value, "" },
#define NPATCH_LAYOUT(name, value) { #name, #value, "" },
#define BLEND_MODE(name, value) { #name, #value, "" },
#define COLOUR(name, red, green, blue, alpha) \
    { #name, "Colour.new(" #red ", " #green ", " #blue ", " #alpha ")", "" },

static constexpr Row KEYBOARD_KEYS[] = {
#include "constants/keyboard_keys.def"
};
static constexpr Row MOUSE_BUTTONS[] = {
#include "constants/mouse_buttons.def"
};
static constexpr Row MOUSE_CURSORS[] = {
#include "constants/mouse_cursors.def"
};
static constexpr Row GAMEPAD_BUTTONS[] = {
#include "constants/gamepad_buttons.def"
};
static constexpr Row GAMEPAD_AXES[] = {
#include "constants/gamepad_axes.def"
};
static constexpr Row GESTURES[] = {
#include "constants/gestures.def"
};
static constexpr Row CONFIG_FLAGS[] = {
#include "constants/config_flags.def"
};
static constexpr Row TRACE_LOG_LEVELS[] = {
#include "constants/trace_log_levels.def"
};
static constexpr Row MUSIC_CONTEXT_TYPES[] = {
#include "constants/music_context_types.def"
};
static constexpr Row TEXTURE_FILTERS[] = {
#include "constants/texture_filters.def"
};
static constexpr Row TEXTURE_WRAPS[] = {
#include "constants/texture_wraps.def"
};
static constexpr Row NPATCH_LAYOUTS[] = {
#include "constants/npatch_layouts.def"
};
static constexpr Row BLEND_MODES[] = {
#include "constants/blend_modes.def"
};
static constexpr Row COLOURS[] = {
#include "constants/colours.def"
};

namespace {

// A table by its file's stem. Aligned tables pad the names so the equals signs line up.
struct Table {
    const char *name;
    const Row *rows;
    size_t count;
    bool aligned;
};

} // namespace

template <size_t N>
static constexpr Table MakeTable(const char *name, const Row (&rows)[N], bool aligned)
{
    return { name, rows, N, aligned };
}

static constexpr Table TABLES[] = {
    MakeTable("keyboard_keys", KEYBOARD_KEYS, false),
    MakeTable("mouse_buttons", MOUSE_BUTTONS, false),
    MakeTable("mouse_cursors", MOUSE_CURSORS, false),
    MakeTable("gamepad_buttons", GAMEPAD_BUTTONS, false),
    MakeTable("gamepad_axes", GAMEPAD_AXES, false),
    MakeTable("gestures", GESTURES, false),
    MakeTable("config_flags", CONFIG_FLAGS, true),
    MakeTable("trace_log_levels", TRACE_LOG_LEVELS, true),
    MakeTable("music_context_types", MUSIC_CONTEXT_TYPES, true),
    MakeTable("texture_filters", TEXTURE_FILTERS, true),
    MakeTable("texture_wraps", TEXTURE_WRAPS, true),
    MakeTable("npatch_layouts", NPATCH_LAYOUTS, true),
    MakeTable("blend_modes", BLEND_MODES, true),
    MakeTable("colours", COLOURS, true),
};

static const Table *FindTable(const char *name)
{
    for (const Table &table : TABLES) {
        if (strcmp(table.name, name) == 0) return &table;
    }
    return nullptr;
}

static void AppendTable(std::string &text, const Table &table)
{
    size_t width = 0;
    for (size_t i = 0; i < table.count; i++) {
        if (table.aligned && table.rows[i].name) width = std::max(width, strlen(table.rows[i].name));
    }
    bool groupOpen = false;
    for (size_t i = 0; i < table.count; i++) {
        const Row &row = table.rows[i];
        if (!row.name) {
            text += "\n# " + std::string(row.note) + "\n";
            groupOpen = true;
            continue;
        }
        if (!groupOpen) text += "\n";
        groupOpen = true;
        std::string name = row.name;
        if (name.size() < width) name.append(width - name.size(), ' ');
        text += name + " = " + row.value;
        if (*row.note) text += std::string(" # ") + row.note;
        text += "\n";
    }
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: constant_texts OUT HEAD TABLE...\n");
        return 2;
    }
    std::ifstream head(argv[2], std::ios::binary);
    if (!head) {
        fprintf(stderr, "constant_texts: cannot read %s\n", argv[2]);
        return 1;
    }
    std::ostringstream text;
    text << head.rdbuf();       // an empty head inserts nothing, which is fine
    std::string out = text.str();
    for (int i = 3; i < argc; i++) {
        const Table *table = FindTable(argv[i]);
        if (!table) {
            fprintf(stderr, "constant_texts: no constant table named %s\n", argv[i]);
            return 1;
        }
        AppendTable(out, *table);
    }
    std::ofstream file(argv[1], std::ios::binary);
    if (!(file << out) || !file.flush()) {
        fprintf(stderr, "constant_texts: cannot write %s\n", argv[1]);
        file.close();
        remove(argv[1]);
        return 1;
    }
    return 0;
}
