// Cursor visibility, locking and shape, and moving the pointer.

#include "input/cursor.h"
#include "input/input.h"
#include "platform/input_platform.h"

#include "engine.h"

static struct {
    bool hidden = false;
    bool disabled = false;
    int shape = 0;
} cursor;

bool CursorIsDisabled(void) { return cursor.disabled; }

void CursorReset(void)
{
    PlatformReleaseCursors();
    cursor = {};
}

// Shows cursor; also leaves the disabled (locked) mode, as the normal mode does
void ShowCursor(void)
{
    PlatformSetRelativeMouse(false);
    PlatformSetCursorVisible(true);
    cursor.hidden = false;
    cursor.disabled = false;
}

// Hides cursor while it is over the window
void HideCursor(void)
{
    PlatformSetCursorVisible(false);
    cursor.hidden = true;
}

bool IsCursorHidden(void) { return cursor.hidden; }

// Enables cursor (unlock cursor)
void EnableCursor(void)
{
    PlatformSetRelativeMouse(false);
    PlatformSetCursorVisible(true);
    cursor.hidden = false;
    cursor.disabled = false;
}

// Disables cursor (lock cursor): hidden, held in the window, every motion counts
void DisableCursor(void)
{
    PlatformSetRelativeMouse(true);
    cursor.hidden = true;
    cursor.disabled = true;
}

// Set mouse cursor: a MOUSE_CURSOR_* shape; MOUSE_CURSOR_DEFAULT and unknown shapes the system's default
void SetMouseCursor(int shape)
{
    cursor.shape = shape;
    PlatformSetSystemCursor(shape);
}

// Set mouse position XY: moves the system pointer and stores the raw position
void SetMousePosition(int x, int y)
{
    InputSetRawMousePosition((float)x, (float)y);
    PlatformWarpMouse(x, y);
}
