// Keyboard, mouse, touch and dropped-file state. The platform's event pump fills the current
// state once per frame (at the end of EndDrawing), after the current state has been copied to
// the previous one, so "pressed" and "released" compare the state before that poll with the
// state after it. A tap (a key or button that went down and up again within one poll) would
// leave both states up; it is kept apart so that it reads pressed in the frame after that poll
// and released in the frame after that, and never down. Each poll also steps the gesture
// detector (fed by the mouse events here) and reads the gamepads
// (input/gamepad.cpp) before the window's events are taken.

#include "input/input.h"
#include "input/cursor.h"
#include "input/gamepad.h"
#include "input/gestures.h"
#include "core/hooks.h"
#include "engine_host.h"
#include "numeric/saturate.h"
#include "platform/platform.h"
#include "replay/observation.h"

#include <cstring>
#include <string>
#include <vector>

static constexpr int MAX_KEYS = 512;
static constexpr int MAX_KEY_QUEUE = 16;
static constexpr int MAX_MOUSE_BUTTONS = 3;

// While the host holds the keyboard (a console over the game), the script-facing queries see no
// key; the state itself goes on as usual, for the host to read.
static bool keyboardHeld = false;

namespace {

struct KeyboardState {
    unsigned char current[MAX_KEYS] = {};
    unsigned char previous[MAX_KEYS] = {};
    unsigned char tapped[MAX_KEYS] = {};        // tapped within the last poll: reads pressed
    unsigned char tapEnding[MAX_KEYS] = {};     // tapped within the poll before: reads released
    int keyQueue[MAX_KEY_QUEUE] = {};
    int keyQueueCount = 0;
    int charQueue[MAX_KEY_QUEUE] = {};
    int charQueueCount = 0;
    int exitKey = KEY_ESCAPE;
};

struct MouseState {
    Vector2 position = { 0.0f, 0.0f };      // raw, window pixels
    Vector2 offset = { 0.0f, 0.0f };
    Vector2 scale = { 1.0f, 1.0f };
    unsigned char current[MAX_MOUSE_BUTTONS] = {};
    unsigned char previous[MAX_MOUSE_BUTTONS] = {};
    unsigned char tapped[MAX_MOUSE_BUTTONS] = {};
    unsigned char tapEnding[MAX_MOUSE_BUTTONS] = {};
    float currentWheel = 0.0f;
    float previousWheel = 0.0f;
    bool onScreen = false;
};

// Files dropped onto the window: each drop replaces the list. Paths are kept whole, whatever
// their length; `pointers` is the char ** view GetDroppedFiles hands out.
struct DropState {
    std::vector<std::string> paths;
    std::vector<char *> pointers;
    bool receivedThisPoll = false;
};

} // namespace

static struct {
    KeyboardState keyboard;
    MouseState mouse;
    DropState drop;
} input;

static bool ValidKey(int key) { return key > 0 && key < MAX_KEYS; }
static bool ValidButton(int button) { return button >= 0 && button < MAX_MOUSE_BUTTONS; }

// The gesture detector's clock: milliseconds on the platform's clock (the frame's)
static double NowMilliseconds(void)
{
    return ObservedClock()*1000.0;
}

// A position in window pixels as a fraction of the screen, for the gesture detector
static Vector2 NormalisedPosition(Vector2 position)
{
    int width = GetScreenWidth(), height = GetScreenHeight();
    return { position.x/(float)(width > 0 ? width : 1), position.y/(float)(height > 0 ? height : 1) };
}

static void FeedGesture(int action, Vector2 position)
{
    GestureEvent event = {};
    event.touchAction = action;
    event.pointCount = 1;
    event.pointerId[0] = 0;
    event.position[0] = NormalisedPosition(position);
    GestureProcessEvent(event, NowMilliseconds());
}

void InputReset(void)
{
    input.keyboard = KeyboardState{};
    Vector2 position = input.mouse.position;    // kept: it only changes when the cursor moves
    input.mouse = MouseState{};
    input.mouse.position = position;
    input.drop = DropState{};
    GestureReset();
    GamepadReset();
    CursorReset();
}

// Everything is forgotten when a window opens or closes; a new window starts with the
// pointer at its centre.
void InputWindowChanged(WindowChange change)
{
    if (change == WindowChange::OPENED) InputMouseMoveEvent(GetScreenWidth()/2.0f, GetScreenHeight()/2.0f);
    else InputReset();
}

void InputBeginPoll(void)
{
    GestureUpdate(NowMilliseconds());
    input.drop.receivedThisPoll = false;

    input.keyboard.keyQueueCount = 0;
    input.keyboard.charQueueCount = 0;
    memcpy(input.keyboard.previous, input.keyboard.current, MAX_KEYS);
    memcpy(input.keyboard.tapEnding, input.keyboard.tapped, MAX_KEYS);
    memset(input.keyboard.tapped, 0, MAX_KEYS);
    memcpy(input.mouse.previous, input.mouse.current, MAX_MOUSE_BUTTONS);
    memcpy(input.mouse.tapEnding, input.mouse.tapped, MAX_MOUSE_BUTTONS);
    memset(input.mouse.tapped, 0, MAX_MOUSE_BUTTONS);
    input.mouse.previousWheel = input.mouse.currentWheel;
    input.mouse.currentWheel = 0.0f;

    GamepadPoll();
}

// Control held, and no other modifier
static bool ControlOnly(void)
{
    const unsigned char *keys = input.keyboard.current;
    bool control = keys[KEY_LEFT_CONTROL] || keys[KEY_RIGHT_CONTROL];
    bool other = keys[KEY_LEFT_SHIFT] || keys[KEY_RIGHT_SHIFT] || keys[KEY_LEFT_ALT] ||
                 keys[KEY_RIGHT_ALT] || keys[KEY_LEFT_SUPER] || keys[KEY_RIGHT_SUPER];
    return control && !other;
}

// Sets the current state of one key or button. Going up after going down within this poll is
// a tap; going down again makes it an ordinary press.
static void RecordChange(unsigned char *current, const unsigned char *previous, unsigned char *tapped,
                         int index, bool down)
{
    if (down) tapped[index] = 0;
    else if (current[index] && !previous[index]) tapped[index] = 1;
    current[index] = down ? 1 : 0;
}

bool InputKeyEvent(int key, bool down)
{
    const bool pressed = down && !(ValidKey(key) && input.keyboard.current[key]);

    // The exit key's press is not recorded: it only asks the window to close (unless the host
    // holds the keyboard: the key is then the host's, and recorded).
    if (pressed && key != KEY_NULL && key == input.keyboard.exitKey && !keyboardHeld) return true;

    // F12 belongs to screen capture (core/hooks.h): a screenshot, Control-F12 a recording
    // started or stopped; neither is recorded as a key
    if (pressed && key == KEY_F12) {
        CoreCaptureKeyPressed(ControlOnly());
        return false;
    }

    if (ValidKey(key)) RecordChange(input.keyboard.current, input.keyboard.previous, input.keyboard.tapped, key, down);
    if (pressed && key != KEY_NULL && input.keyboard.keyQueueCount < MAX_KEY_QUEUE) {
        input.keyboard.keyQueue[input.keyboard.keyQueueCount++] = key;
    }
    return false;
}

void InputCharEvent(int codepoint)
{
    if (input.keyboard.charQueueCount < MAX_KEY_QUEUE) {
        input.keyboard.charQueue[input.keyboard.charQueueCount++] = codepoint;
    }
}

// Every button drives the gesture detector: a change against the previous poll's state is a
// touch down or up (the mouse stands in for the first touch point)
void InputMouseButtonEvent(int button, bool down)
{
    if (!ValidButton(button)) return;
    RecordChange(input.mouse.current, input.mouse.previous, input.mouse.tapped, button, down);

    bool now = input.mouse.current[button], before = input.mouse.previous[button];
    int action = (now && !before) ? GESTURE_TOUCH_DOWN : GESTURE_TOUCH_UP;
    FeedGesture(action, GetMousePosition());
}

void InputMouseMoveEvent(float x, float y)
{
    input.mouse.position = { x, y };
}

void InputMouseMotionEvent(float x, float y, float dx, float dy)
{
    if (CursorIsDisabled()) input.mouse.position = { input.mouse.position.x + dx, input.mouse.position.y + dy };
    else input.mouse.position = { x, y };

    FeedGesture(GESTURE_TOUCH_MOVE, input.mouse.position);
}

void InputMouseWheelEvent(float delta)
{
    input.mouse.currentWheel = delta;       // the last event of a poll wins
}

void InputCursorEnterEvent(bool onScreen)
{
    input.mouse.onScreen = onScreen;
}

void InputFocusLostEvent(void)
{
    for (int button = 0; button < MAX_MOUSE_BUTTONS; button++) {
        if (input.mouse.current[button]) InputMouseButtonEvent(button, false);
    }
}

void InputDropBeginEvent(void)
{
    input.drop.paths.clear();
    input.drop.pointers.clear();
    input.drop.receivedThisPoll = true;
}

void InputDropFileEvent(const char *path)
{
    if (!input.drop.receivedThisPoll) InputDropBeginEvent();
    if (!path) return;

    DropState &drop = input.drop;
    drop.paths.emplace_back(path);
    drop.pointers.clear();      // the strings may have moved
    for (std::string &p : drop.paths) drop.pointers.push_back(p.data());
}

//----------------------------------------------------------------------------------
// Keyboard queries
//----------------------------------------------------------------------------------

bool IsKeyPressed(int key)
{
    const KeyboardState &k = input.keyboard;
    return !keyboardHeld && ValidKey(key) && ((!k.previous[key] && k.current[key]) || k.tapped[key]);
}

bool IsKeyDown(int key)     { return !keyboardHeld && ValidKey(key) && input.keyboard.current[key]; }

bool IsKeyReleased(int key)
{
    const KeyboardState &k = input.keyboard;
    return !keyboardHeld && ValidKey(key) && ((k.previous[key] && !k.current[key]) || k.tapEnding[key]);
}

bool IsKeyUp(int key)       { return ValidKey(key) && (keyboardHeld || !input.keyboard.current[key]); }

void SetExitKey(int key)
{
    input.keyboard.exitKey = key;
}

// Pops the oldest entry of a queue; 0 when it is empty.
static int QueuePop(int *queue, int *count)
{
    if (*count == 0) return 0;
    int value = queue[0];
    memmove(queue, queue + 1, (size_t)(*count - 1) * sizeof(int));
    (*count)--;
    return value;
}

int GetKeyPressed(void)  { return keyboardHeld ? 0 : GetHeldKeyPressed(); }
int GetCharPressed(void) { return keyboardHeld ? 0 : GetHeldCharPressed(); }

// The host's reading of the keyboard (engine_host.h), held or not
void SetKeyboardHeld(bool held)  { keyboardHeld = held; }
int GetHeldKeyPressed(void)  { return QueuePop(input.keyboard.keyQueue, &input.keyboard.keyQueueCount); }
int GetHeldCharPressed(void) { return QueuePop(input.keyboard.charQueue, &input.keyboard.charQueueCount); }

//----------------------------------------------------------------------------------
// Mouse queries
//----------------------------------------------------------------------------------

bool IsMouseButtonPressed(int button)
{
    const MouseState &m = input.mouse;
    return ValidButton(button) && ((m.current[button] && !m.previous[button]) || m.tapped[button]);
}

bool IsMouseButtonDown(int button)     { return ValidButton(button) && input.mouse.current[button]; }

bool IsMouseButtonReleased(int button)
{
    const MouseState &m = input.mouse;
    return ValidButton(button) && ((!m.current[button] && m.previous[button]) || m.tapEnding[button]);
}

bool IsMouseButtonUp(int button)       { return ValidButton(button) && !input.mouse.current[button]; }

Vector2 GetMousePosition(void)
{
    return { (input.mouse.position.x + input.mouse.offset.x) * input.mouse.scale.x,
             (input.mouse.position.y + input.mouse.offset.y) * input.mouse.scale.y };
}

int GetMouseX(void) { return SaturateToInt((double)GetMousePosition().x); }
int GetMouseY(void) { return SaturateToInt((double)GetMousePosition().y); }

void SetMouseOffset(int offsetX, int offsetY)
{
    input.mouse.offset = { (float)offsetX, (float)offsetY };
}

void SetMouseScale(float scaleX, float scaleY)
{
    input.mouse.scale = { scaleX, scaleY };
}

float GetMouseWheelMove(void)
{
    return input.mouse.previousWheel;
}

bool IsCursorOnScreen(void)
{
    return input.mouse.onScreen;
}

// The raw position, for the window layer (SetMousePosition stores it raw and warps the cursor).
void InputSetRawMousePosition(float x, float y)
{
    input.mouse.position = { x, y };
}

//----------------------------------------------------------------------------------
// Touch: the mouse stands in for the first touch point
//----------------------------------------------------------------------------------

int GetTouchX(void) { return GetMouseX(); }
int GetTouchY(void) { return GetMouseY(); }

// Get touch position XY for a touch point index: 0 the pointer, others (-1, -1)
Vector2 GetTouchPosition(int index)
{
    if (index == 0) return GetMousePosition();
    return { -1.0f, -1.0f };
}

//----------------------------------------------------------------------------------
// Dropped files
//----------------------------------------------------------------------------------

bool IsFileDropped(void) { return !input.drop.paths.empty(); }

// The dropped paths, valid until ClearDroppedFiles or the next drop
char **GetDroppedFiles(int *count)
{
    if (count) *count = (int)input.drop.paths.size();
    return input.drop.pointers.empty() ? nullptr : input.drop.pointers.data();
}

void ClearDroppedFiles(void)
{
    input.drop.paths.clear();
    input.drop.pointers.clear();
}
