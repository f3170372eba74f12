// What the input modules need from the operating system besides the event pump: gamepads,
// the pointer (shape, visibility, relative mode, warping), the clipboard and the URL opener.
// input/ and core/ call these; platform/sdl/ implements them.
#pragma once

#include <string>

// Gamepads (platform/sdl/gamepad.cpp). Slots 0..PLATFORM_MAX_GAMEPADS-1 follow the system's
// joysticks in order.
constexpr int PLATFORM_MAX_GAMEPADS = 4;
constexpr int PLATFORM_GAMEPAD_BUTTONS = 32;
constexpr int PLATFORM_GAMEPAD_AXES = 6;

struct PlatformGamepadReading {
    const char *name;                                   // the joystick's own name; valid until the next read
    unsigned char buttons[PLATFORM_GAMEPAD_BUTTONS];    // by GAMEPAD_BUTTON_* id, 1 down
    int lastButton;                                     // last button found down in the standard order, -1 none
    float axes[PLATFORM_GAMEPAD_AXES];                  // sticks -1..1, triggers -1 (released) .. 1
};

// Brings the slots up to date with the connected joysticks and reads their states now.
void PlatformUpdateGamepads(void);
// Fills `reading` for a slot holding a joystick and answers true; false for an empty slot.
// A joystick without a controller mapping reads as all released with every axis at 0.
bool PlatformReadGamepad(int slot, PlatformGamepadReading *reading);
// Adds mappings in the game-controller database format, one per line. True when every
// non-empty, non-comment line was accepted and there was at least one.
bool PlatformAddGamepadMappings(const char *mappings);
// Closes every open gamepad (the mappings stay).
void PlatformCloseGamepads(void);

// Pointer (platform/sdl/cursor.cpp). All do nothing without a window.
void PlatformSetCursorVisible(bool visible);
void PlatformSetRelativeMouse(bool relative);           // hidden and locked, motion as deltas
void PlatformSetSystemCursor(int shape);                // MOUSE_CURSOR_*; other values: the default
void PlatformWarpMouse(int x, int y);                   // window coordinates
void PlatformReleaseCursors(void);

// Clipboard (platform/sdl/clipboard.cpp), UTF-8
void PlatformSetClipboardText(const char *text);
bool PlatformGetClipboardText(std::string &text);       // false when it holds no text
