// Gamepads through SDL's game-controller layer: slot i follows the i-th joystick SDL knows,
// read in the standard controller layout and translated to GAMEPAD_BUTTON_* ids and axes.

#include "platform/input_platform.h"

#include "engine.h"

#include <SDL2/SDL.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

namespace {

// One row of gamepad_buttons.def: the SDL button and the GAMEPAD_BUTTON_* id it becomes. A row
// whose SDL button is SDL_CONTROLLER_BUTTON_INVALID maps nothing: BUTTON_OF_SDL skips it and
// VisitsTheTable does not count it.
struct ButtonRow { SDL_GameControllerButton sdl; int button; };
struct AxisRow { SDL_GameControllerAxis sdl; int axis; };

} // namespace

// The GAMEPAD_BUTTON_* id and the GAMEPAD_AXIS_* id each SDL button and axis becomes, from the
// SDL columns of engine/include/constants/gamepad_buttons.def and gamepad_axes.def.
#define CONSTANT_GROUP(title)
// CONSTANT_GROUP headers expand to nothing, so only button and axis lines become rows; the value
// column is dropped because the row keeps the id's name.
#define GAMEPAD_BUTTON(name, value, sdlButton) { sdlButton, name },
#define GAMEPAD_AXIS(name, value, sdlAxis) { sdlAxis, name },
static constexpr ButtonRow BUTTON_ROWS[] = {
#include "constants/gamepad_buttons.def"
};
static constexpr AxisRow AXIS_ROWS[] = {
#include "constants/gamepad_axes.def"
};
#undef CONSTANT_GROUP
#undef GAMEPAD_BUTTON
#undef GAMEPAD_AXIS

// Indexed by SDL button and built at compile time: every entry starts as GAMEPAD_BUTTON_UNKNOWN,
// and each row with a real SDL button overwrites its own entry.
static constexpr std::array<int, SDL_CONTROLLER_BUTTON_MAX> BUTTON_OF_SDL = [] {
    std::array<int, SDL_CONTROLLER_BUTTON_MAX> buttons{};
    buttons.fill(GAMEPAD_BUTTON_UNKNOWN);
    for (const ButtonRow &row : BUTTON_ROWS) {
        if (row.sdl != SDL_CONTROLLER_BUTTON_INVALID) buttons[row.sdl] = row.button;
    }
    return buttons;
}();

// Each row of AXIS_ROWS writes the SDL_AXIS_OF entry at its axis id, so the row count has to match
// the table's size.
static_assert(std::size(AXIS_ROWS) == PLATFORM_GAMEPAD_AXES, "one SDL axis per gamepad axis");

// The SDL axis read for each GAMEPAD_AXIS_* id
static constexpr std::array<SDL_GameControllerAxis, PLATFORM_GAMEPAD_AXES> SDL_AXIS_OF = [] {
    std::array<SDL_GameControllerAxis, PLATFORM_GAMEPAD_AXES> axes{};
    for (const AxisRow &row : AXIS_ROWS) axes[row.axis] = row.sdl;
    return axes;
}();

// The order buttons are visited in, the standard layout's: the last one found down is the
// "last button".
static constexpr SDL_GameControllerButton VISIT_ORDER[] = {
    SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_GUIDE,
    SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
};

// Every button of the table is visited, and nothing else
static constexpr bool VisitsTheTable(void)
{
    // Counts the rows with a real SDL button and checks that each visited button maps to a known
    // id. Because the two counts must agree, a button added to the .def but not to VISIT_ORDER
    // fails the build.
    size_t mapped = 0;
    for (const ButtonRow &row : BUTTON_ROWS) mapped += row.sdl != SDL_CONTROLLER_BUTTON_INVALID;
    for (SDL_GameControllerButton sdl : VISIT_ORDER) {
        if (BUTTON_OF_SDL[sdl] == GAMEPAD_BUTTON_UNKNOWN) return false;
    }
    return mapped == std::size(VISIT_ORDER);
}
static_assert(VisitsTheTable(), "VISIT_ORDER and gamepad_buttons.def name different SDL buttons");

// PlatformReadGamepad uses this to choose the scale: triggers go through TriggerValue and every
// other axis through StickValue.
static bool IsTrigger(int axis)
{
    return axis == GAMEPAD_AXIS_LEFT_TRIGGER || axis == GAMEPAD_AXIS_RIGHT_TRIGGER;
}

namespace {

// One gamepad slot; an instance of -1 marks it empty. With a mapping, `joystick` is the
// controller's own joystick and is not closed separately. Without one, `joystick` is opened
// directly.
struct Slot {
    SDL_JoystickID instance = -1;
    SDL_GameController *controller = nullptr;   // null for a joystick without a mapping
    SDL_Joystick *joystick = nullptr;
    std::string name;
};

} // namespace

// Slot i follows SDL device index i. PlatformUpdateGamepads keeps the slots in step with the
// devices, and `initialised` records whether the subsystem is up.
static struct {
    bool initialised = false;
    Slot slots[PLATFORM_MAX_GAMEPADS];
} gamepads;

// Closes through the controller when there is one, because the joystick belongs to it. Resetting
// to Slot{} sets the instance back to -1, which PlatformReadGamepad reports as no pad.
static void CloseSlot(Slot &slot)
{
    if (slot.controller) SDL_GameControllerClose(slot.controller);
    else if (slot.joystick) SDL_JoystickClose(slot.joystick);
    slot = Slot{};
}

// Registered with atexit; every slot is closed before the subsystem goes down.
static void QuitSubsystem(void)
{
    for (Slot &slot : gamepads.slots) CloseSlot(slot);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    gamepads.initialised = false;
}

// The game-controller subsystem stays up once started, so added mappings last for the run;
// it is shut down at exit.
static bool EnsureSubsystem(void)
{
    if (gamepads.initialised) return true;
    // Pads are read whether or not the window has the focus
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // On failure `initialised` stays false, so the next call tries again.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    static bool registered = false;
    // `registered` becomes true only when atexit accepts the function, so a failed registration is
    // retried on the next start. A restart after QuitSubsystem does not register it twice.
    if (!registered) registered = atexit(QuitSubsystem) == 0;
    gamepads.initialised = true;
    return true;
}

// Whatever the slot held is closed first. The instance id is recorded so that later updates can
// tell when a different device sits at this index. If the open fails, the slot still reads as
// present, with its name and no input.
static void OpenSlot(Slot &slot, int deviceIndex)
{
    CloseSlot(slot);
    slot.instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (SDL_IsGameController(deviceIndex)) {
        slot.controller = SDL_GameControllerOpen(deviceIndex);
        if (slot.controller) slot.joystick = SDL_GameControllerGetJoystick(slot.controller);
    } else {
        slot.joystick = SDL_JoystickOpen(deviceIndex);
    }
    const char *name = SDL_JoystickNameForIndex(deviceIndex);
    slot.name = name ? name : "";
}

// Dividing by 32767 makes full positive deflection exactly 1. SDL's -32768 gives -1.00003, which
// is clamped to -1.
static float StickValue(Sint16 value)
{
    float v = (float)value/32767.0f;
    return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
}

// SDL's triggers run 0..32767; released reads -1, fully pulled 1
static float TriggerValue(Sint16 value)
{
    // Example: 0 gives -1, 16384 gives about 0, and 32767 gives 1.
    return (float)value/32767.0f*2.0f - 1.0f;
}

// Each slot is compared with the device at the same index. A slot is reopened when that index now
// holds a different instance, or when its device has just gained a mapping. Example: with pads A
// and B at 0 and 1, unplugging A puts B at index 0, so slot 0 reopens on B and slot 1 closes.
void PlatformUpdateGamepads(void)
{
    if (!EnsureSubsystem()) return;
    SDL_GameControllerUpdate();

    int count = SDL_NumJoysticks();
    for (int i = 0; i < PLATFORM_MAX_GAMEPADS; i++) {
        Slot &slot = gamepads.slots[i];
        if (i >= count) {
            CloseSlot(slot);
            continue;
        }
        bool stale = slot.instance != SDL_JoystickGetDeviceInstanceID(i);
        bool gainedMapping = !slot.controller && SDL_IsGameController(i);
        if (stale || gainedMapping) OpenSlot(slot, i);
    }
}

// The reading is zeroed first, so an unmapped pad reports every button up and every axis at 0.
// `name` points into the slot and stays valid until the slot is closed or reopened.
bool PlatformReadGamepad(int slot, PlatformGamepadReading *reading)
{
    if (slot < 0 || slot >= PLATFORM_MAX_GAMEPADS) return false;
    const Slot &s = gamepads.slots[slot];
    if (s.instance < 0) return false;

    memset(reading, 0, sizeof *reading);
    reading->name = s.name.c_str();
    reading->lastButton = -1;
    if (!s.controller) return true;

    // `lastButton` ends as the last pressed button in visiting order. Example: with A and DPAD_UP
    // both down, it is DPAD_UP's id.
    for (SDL_GameControllerButton sdl : VISIT_ORDER) {
        if (SDL_GameControllerGetButton(s.controller, sdl)) {
            int button = BUTTON_OF_SDL[sdl];
            reading->buttons[button] = 1;
            reading->lastButton = button;
        }
    }
    for (int axis = 0; axis < PLATFORM_GAMEPAD_AXES; axis++) {
        Sint16 value = SDL_GameControllerGetAxis(s.controller, SDL_AXIS_OF[axis]);
        reading->axes[axis] = IsTrigger(axis) ? TriggerValue(value) : StickValue(value);
    }
    return true;
}

// Each line is one SDL mapping. A trailing CR is dropped, leading spaces and tabs are skipped, and
// blank lines and lines starting with # are ignored. A rejected line does not stop the later ones.
// The result is true only when there was at least one mapping and SDL accepted every one.
bool PlatformAddGamepadMappings(const char *mappings)
{
    if (!mappings || !EnsureSubsystem()) return false;

    bool any = false, all = true;
    std::string text(mappings);
    size_t start = 0;
    // The `<=` visits the text after the last newline once. Example: for "a\nb", start goes 0,
    // then 2, then 4, which is past the size of 3 and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] != '#') {
            any = true;
            if (SDL_GameControllerAddMapping(line.c_str() + first) < 0) all = false;
        }
        start = end + 1;
    }
    return any && all;
}

// The subsystem and the added mappings stay. Because the closed slots have instance -1, the next
// PlatformUpdateGamepads reopens every pad that is still present.
void PlatformCloseGamepads(void)
{
    for (Slot &slot : gamepads.slots) CloseSlot(slot);
}
