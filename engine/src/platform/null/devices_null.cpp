// The null platform's gamepads, pointer and clipboard: what the test set, and what the engine
// last asked for.

#include "platform/null/null_platform.h"
#include "platform/platform.h"

#include <string>

static struct {
    bool plugged[PLATFORM_MAX_GAMEPADS] = {};
    PlatformGamepadReading readings[PLATFORM_MAX_GAMEPADS] = {};
    std::string names[PLATFORM_MAX_GAMEPADS];
} gamepads;

static NullPointer pointer = { true, false, 0, 0, 0 };
static std::string clipboard;

static bool ValidSlot(int slot) { return slot >= 0 && slot < PLATFORM_MAX_GAMEPADS; }

void NullSetGamepad(int slot, const PlatformGamepadReading *reading)
{
    if (!ValidSlot(slot)) return;
    gamepads.plugged[slot] = reading != nullptr;
    if (!reading) return;
    gamepads.readings[slot] = *reading;
    gamepads.names[slot] = reading->name ? reading->name : "";
}

void PlatformUpdateGamepads(void) {}

bool PlatformReadGamepad(int slot, PlatformGamepadReading *reading)
{
    if (!ValidSlot(slot) || !gamepads.plugged[slot]) return false;
    *reading = gamepads.readings[slot];
    reading->name = gamepads.names[slot].c_str();
    return true;
}

// No controller database without a system to read pads from
bool PlatformAddGamepadMappings(const char *mappings)
{
    return false;
}

// Closing lets go of the pads; those still plugged in are found again at the next read
void PlatformCloseGamepads(void) {}

void PlatformSetCursorVisible(bool visible)
{
    if (PlatformIsOpen()) pointer.visible = visible;
}

void PlatformSetRelativeMouse(bool relative)
{
    if (PlatformIsOpen()) pointer.relative = relative;
}

void PlatformSetSystemCursor(int shape)
{
    if (PlatformIsOpen()) pointer.shape = shape;
}

void PlatformWarpMouse(int x, int y)
{
    if (!PlatformIsOpen()) return;
    pointer.warpX = x;
    pointer.warpY = y;
}

void PlatformReleaseCursors(void)
{
    pointer.visible = true;
    pointer.relative = false;
    pointer.shape = 0;
}

NullPointer NullGetPointer(void)
{
    return pointer;
}

// The clipboard, like the system's, is there only while a window is open
void PlatformSetClipboardText(const char *text)
{
    if (PlatformIsOpen()) clipboard = text ? text : "";
}

bool PlatformGetClipboardText(std::string &text)
{
    text = PlatformIsOpen() ? clipboard : "";
    return !text.empty();
}
