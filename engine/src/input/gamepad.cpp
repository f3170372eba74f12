// Four gamepad slots, read once per input poll: presence, name, button states (current and
// previous), axes, the trigger buttons and the last button held.

#include "input/gamepad.h"
#include "core/core.h"
#include "platform/input_platform.h"
#include "replay/observation.h"

#include "engine.h"

#include <cmath>
#include <cstring>
#include <string>

static constexpr int MAX_GAMEPADS = PLATFORM_MAX_GAMEPADS;
static constexpr int MAX_BUTTONS = PLATFORM_GAMEPAD_BUTTONS;
static constexpr int MAX_AXES = 8;
static constexpr float TRIGGER_THRESHOLD = 0.1f;   // a trigger axis above it holds its button down
static constexpr float DEAD_ZONE = 0.1f;           // axes nearer the centre read 0

static struct {
    bool ready[MAX_GAMEPADS] = {};
    std::string name[MAX_GAMEPADS];
    unsigned char current[MAX_GAMEPADS][MAX_BUTTONS] = {};
    unsigned char previous[MAX_GAMEPADS][MAX_BUTTONS] = {};
    float axes[MAX_GAMEPADS][MAX_AXES] = {};
    int lastButton = -1;
    int axisCount = 0;
} gamepad;

void GamepadPoll(void)
{
    gamepad.lastButton = -1;
    gamepad.axisCount = 0;

    // Pads are read only while a window is open, as the window's event poll reads them
    if (!CORE.ready) {
        for (bool &ready : gamepad.ready) ready = false;
        return;
    }
    PlatformUpdateGamepads();
    for (int g = 0; g < MAX_GAMEPADS; g++) {
        PlatformGamepadReading reading;
        gamepad.ready[g] = ObservedGamepad(g, &reading, PlatformReadGamepad(g, &reading));
        if (!gamepad.ready[g]) continue;

        gamepad.name[g] = reading.name ? reading.name : "";
        memcpy(gamepad.previous[g], gamepad.current[g], MAX_BUTTONS);
        memcpy(gamepad.current[g], reading.buttons, MAX_BUTTONS);
        if (reading.lastButton >= 0) gamepad.lastButton = reading.lastButton;

        for (int a = 0; a < MAX_AXES; a++) gamepad.axes[g][a] = (a < PLATFORM_GAMEPAD_AXES) ? reading.axes[a] : 0.0f;
        gamepad.current[g][GAMEPAD_BUTTON_LEFT_TRIGGER_2] = gamepad.axes[g][GAMEPAD_AXIS_LEFT_TRIGGER] > TRIGGER_THRESHOLD;
        gamepad.current[g][GAMEPAD_BUTTON_RIGHT_TRIGGER_2] = gamepad.axes[g][GAMEPAD_AXIS_RIGHT_TRIGGER] > TRIGGER_THRESHOLD;
        gamepad.axisCount = PLATFORM_GAMEPAD_AXES;
    }
}

void GamepadReset(void)
{
    PlatformCloseGamepads();
    for (int g = 0; g < MAX_GAMEPADS; g++) {
        gamepad.ready[g] = false;
        gamepad.name[g].clear();
        memset(gamepad.current[g], 0, MAX_BUTTONS);
        memset(gamepad.previous[g], 0, MAX_BUTTONS);
        memset(gamepad.axes[g], 0, sizeof gamepad.axes[g]);
    }
    gamepad.lastButton = -1;
    gamepad.axisCount = 0;
}

static bool Ready(int g) { return g >= 0 && g < MAX_GAMEPADS && gamepad.ready[g]; }
static bool ValidButton(int b) { return b >= 0 && b < MAX_BUTTONS; }

// Detect if a gamepad is available
bool IsGamepadAvailable(int g) { return Ready(g); }

// Get gamepad internal name id; NULL for an empty slot
const char *GetGamepadName(int g) { return Ready(g) ? gamepad.name[g].c_str() : nullptr; }

bool IsGamepadButtonPressed(int g, int b)  { return Ready(g) && ValidButton(b) && !gamepad.previous[g][b] && gamepad.current[g][b]; }
bool IsGamepadButtonDown(int g, int b)     { return Ready(g) && ValidButton(b) && gamepad.current[g][b]; }
bool IsGamepadButtonReleased(int g, int b) { return Ready(g) && ValidButton(b) && gamepad.previous[g][b] && !gamepad.current[g][b]; }
bool IsGamepadButtonUp(int g, int b)       { return Ready(g) && ValidButton(b) && !gamepad.current[g][b]; }

// Get the last gamepad button held at the last poll, -1 when none
int GetGamepadButtonPressed(void) { return gamepad.lastButton; }

// Return gamepad axis count: the same for every pad once one has been read
int GetGamepadAxisCount(int g) { return gamepad.axisCount; }

// Return axis movement value; values within the dead zone read 0
float GetGamepadAxisMovement(int g, int axis)
{
    if (!Ready(g) || axis < 0 || axis >= MAX_AXES) return 0.0f;
    float value = gamepad.axes[g][axis];
    return fabsf(value) > DEAD_ZONE ? value : 0.0f;
}

// Set internal gamepad mappings (game-controller database format, one per line); 1 on success
// Before the window is open there is no mapping database to extend: 0.
int SetGamepadMappings(const char *mappings)
{
    if (!CORE.ready) return 0;
    return PlatformAddGamepadMappings(mappings) ? 1 : 0;
}
