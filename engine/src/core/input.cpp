// Keyboard and mouse state. The platform's event pump fills the current state once per frame
// (at the end of EndDrawing), after the current state has been copied to the previous one, so
// "pressed" and "released" compare the state before that poll with the state after it.

#include "core/input.h"

#include <cstring>

static constexpr int MAX_KEYS = 512;
static constexpr int MAX_KEY_QUEUE = 16;
static constexpr int MAX_MOUSE_BUTTONS = 3;

struct KeyboardState {
    unsigned char current[MAX_KEYS] = {};
    unsigned char previous[MAX_KEYS] = {};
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
    float currentWheel = 0.0f;
    float previousWheel = 0.0f;
    bool onScreen = false;
};

static struct {
    KeyboardState keyboard;
    MouseState mouse;
} input;

static bool ValidKey(int key) { return key > 0 && key < MAX_KEYS; }
static bool ValidButton(int button) { return button >= 0 && button < MAX_MOUSE_BUTTONS; }

void InputReset(void)
{
    input.keyboard = KeyboardState{};
    Vector2 position = input.mouse.position;    // kept: it only changes when the cursor moves
    input.mouse = MouseState{};
    input.mouse.position = position;
}

void InputBeginPoll(void)
{
    input.keyboard.keyQueueCount = 0;
    input.keyboard.charQueueCount = 0;
    memcpy(input.keyboard.previous, input.keyboard.current, MAX_KEYS);
    memcpy(input.mouse.previous, input.mouse.current, MAX_MOUSE_BUTTONS);
    input.mouse.previousWheel = input.mouse.currentWheel;
    input.mouse.currentWheel = 0.0f;
}

bool InputKeyEvent(int key, bool down)
{
    const bool pressed = down && !(ValidKey(key) && input.keyboard.current[key]);

    // The exit key's press is not recorded: it only asks the window to close.
    if (pressed && key != KEY_NULL && key == input.keyboard.exitKey) return true;

    if (ValidKey(key)) input.keyboard.current[key] = down ? 1 : 0;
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

void InputMouseButtonEvent(int button, bool down)
{
    if (ValidButton(button)) input.mouse.current[button] = down ? 1 : 0;
}

void InputMouseMoveEvent(float x, float y)
{
    input.mouse.position = { x, y };
}

void InputMouseWheelEvent(float delta)
{
    input.mouse.currentWheel = delta;       // the last event of a poll wins
}

void InputCursorEnterEvent(bool onScreen)
{
    input.mouse.onScreen = onScreen;
}

//----------------------------------------------------------------------------------
// Keyboard queries
//----------------------------------------------------------------------------------

bool IsKeyPressed(int key)  { return ValidKey(key) && !input.keyboard.previous[key] && input.keyboard.current[key]; }
bool IsKeyDown(int key)     { return ValidKey(key) && input.keyboard.current[key]; }
bool IsKeyReleased(int key) { return ValidKey(key) && input.keyboard.previous[key] && !input.keyboard.current[key]; }
bool IsKeyUp(int key)       { return !IsKeyDown(key); }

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

int GetKeyPressed(void)  { return QueuePop(input.keyboard.keyQueue, &input.keyboard.keyQueueCount); }
int GetCharPressed(void) { return QueuePop(input.keyboard.charQueue, &input.keyboard.charQueueCount); }

//----------------------------------------------------------------------------------
// Mouse queries
//----------------------------------------------------------------------------------

bool IsMouseButtonPressed(int button)  { return ValidButton(button) && input.mouse.current[button] && !input.mouse.previous[button]; }
bool IsMouseButtonDown(int button)     { return ValidButton(button) && input.mouse.current[button]; }
bool IsMouseButtonReleased(int button) { return ValidButton(button) && !input.mouse.current[button] && input.mouse.previous[button]; }
bool IsMouseButtonUp(int button)       { return !IsMouseButtonDown(button); }

Vector2 GetMousePosition(void)
{
    return { (input.mouse.position.x + input.mouse.offset.x) * input.mouse.scale.x,
             (input.mouse.position.y + input.mouse.offset.y) * input.mouse.scale.y };
}

int GetMouseX(void) { return (int)GetMousePosition().x; }
int GetMouseY(void) { return (int)GetMousePosition().y; }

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
