// Gamepads through SDL's game-controller layer: slot i follows the i-th joystick SDL knows,
// read in the standard controller layout and translated to GAMEPAD_BUTTON_* ids and axes.

#include "platform/input_platform.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Standard-layout buttons in the order they are visited (the last one found down is the
// "last button"), with the GAMEPAD_BUTTON_* id each becomes.
struct ButtonMapping { SDL_GameControllerButton sdl; int button; };
constexpr ButtonMapping BUTTONS[] = {
    { SDL_CONTROLLER_BUTTON_A,             7 },     // RIGHT_FACE_DOWN
    { SDL_CONTROLLER_BUTTON_B,             6 },     // RIGHT_FACE_RIGHT
    { SDL_CONTROLLER_BUTTON_X,             8 },     // RIGHT_FACE_LEFT
    { SDL_CONTROLLER_BUTTON_Y,             5 },     // RIGHT_FACE_UP
    { SDL_CONTROLLER_BUTTON_LEFTSHOULDER,  9 },     // LEFT_TRIGGER_1
    { SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 11 },    // RIGHT_TRIGGER_1
    { SDL_CONTROLLER_BUTTON_BACK,          13 },    // MIDDLE_LEFT
    { SDL_CONTROLLER_BUTTON_START,         15 },    // MIDDLE_RIGHT
    { SDL_CONTROLLER_BUTTON_GUIDE,         14 },    // MIDDLE
    { SDL_CONTROLLER_BUTTON_LEFTSTICK,     16 },    // LEFT_THUMB
    { SDL_CONTROLLER_BUTTON_RIGHTSTICK,    17 },    // RIGHT_THUMB
    { SDL_CONTROLLER_BUTTON_DPAD_UP,       1 },     // LEFT_FACE_UP
    { SDL_CONTROLLER_BUTTON_DPAD_RIGHT,    2 },     // LEFT_FACE_RIGHT
    { SDL_CONTROLLER_BUTTON_DPAD_DOWN,     3 },     // LEFT_FACE_DOWN
    { SDL_CONTROLLER_BUTTON_DPAD_LEFT,     4 },     // LEFT_FACE_LEFT
};

constexpr SDL_GameControllerAxis AXES[PLATFORM_GAMEPAD_AXES] = {
    SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY,
    SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY,
    SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
};

struct Slot {
    SDL_JoystickID instance = -1;
    SDL_GameController *controller = nullptr;   // null for a joystick without a mapping
    SDL_Joystick *joystick = nullptr;
    std::string name;
};

struct {
    bool initialised = false;
    Slot slots[PLATFORM_MAX_GAMEPADS];
} gamepads;

void CloseSlot(Slot &slot)
{
    if (slot.controller) SDL_GameControllerClose(slot.controller);
    else if (slot.joystick) SDL_JoystickClose(slot.joystick);
    slot = Slot{};
}

void QuitSubsystem(void)
{
    for (Slot &slot : gamepads.slots) CloseSlot(slot);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    gamepads.initialised = false;
}

// The game-controller subsystem stays up once started, so added mappings last for the run;
// it is shut down at exit.
bool EnsureSubsystem(void)
{
    if (gamepads.initialised) return true;
    // Pads are read whether or not the window has the focus
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    static bool registered = false;
    if (!registered) registered = atexit(QuitSubsystem) == 0;
    gamepads.initialised = true;
    return true;
}

void OpenSlot(Slot &slot, int deviceIndex)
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

float StickValue(Sint16 value)
{
    float v = (float)value/32767.0f;
    return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
}

// SDL's triggers run 0..32767; released reads -1, fully pulled 1
float TriggerValue(Sint16 value)
{
    return (float)value/32767.0f*2.0f - 1.0f;
}

} // namespace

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

bool PlatformReadGamepad(int slot, PlatformGamepadReading *reading)
{
    if (slot < 0 || slot >= PLATFORM_MAX_GAMEPADS) return false;
    const Slot &s = gamepads.slots[slot];
    if (s.instance < 0) return false;

    memset(reading, 0, sizeof *reading);
    reading->name = s.name.c_str();
    reading->lastButton = -1;
    if (!s.controller) return true;

    for (const ButtonMapping &mapping : BUTTONS) {
        if (SDL_GameControllerGetButton(s.controller, mapping.sdl)) {
            reading->buttons[mapping.button] = 1;
            reading->lastButton = mapping.button;
        }
    }
    for (int axis = 0; axis < PLATFORM_GAMEPAD_AXES; axis++) {
        Sint16 value = SDL_GameControllerGetAxis(s.controller, AXES[axis]);
        reading->axes[axis] = (axis < 4) ? StickValue(value) : TriggerValue(value);
    }
    return true;
}

bool PlatformAddGamepadMappings(const char *mappings)
{
    if (!mappings || !EnsureSubsystem()) return false;

    bool any = false, all = true;
    std::string text(mappings);
    size_t start = 0;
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

void PlatformCloseGamepads(void)
{
    for (Slot &slot : gamepads.slots) CloseSlot(slot);
}
