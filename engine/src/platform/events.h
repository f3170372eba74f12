// Window-system events in the engine's terms, and the one place that hands them to the input
// state (input/input.h) and the window state (core/core.h). Each platform's event pump turns its
// own events into these and dispatches them in the order they came, after InputBeginPoll.
#pragma once

enum PlatformEventType {
    PLATFORM_EVENT_CLOSE_REQUEST,       // the close button or a quit request
    PLATFORM_EVENT_KEY,                 // key, down
    PLATFORM_EVENT_TEXT,                // text: UTF-8, one or more characters typed
    PLATFORM_EVENT_MOUSE_BUTTON,        // button, down
    PLATFORM_EVENT_MOUSE_MOTION,        // x, y: the new position; dx, dy: the movement
    PLATFORM_EVENT_MOUSE_WHEEL,         // dy: vertical steps, positive away from the user
    PLATFORM_EVENT_DROP_BEGIN,          // a new drop: its files replace the list
    PLATFORM_EVENT_DROP_FILE,           // text: the path
    PLATFORM_EVENT_WINDOW_SIZE,         // width, height: the new logical size
    PLATFORM_EVENT_WINDOW_MINIMIZED,
    PLATFORM_EVENT_WINDOW_MAXIMIZED,
    PLATFORM_EVENT_WINDOW_RESTORED,     // neither minimised nor maximised any more
    PLATFORM_EVENT_FOCUS_GAINED,
    PLATFORM_EVENT_FOCUS_LOST,
    PLATFORM_EVENT_CURSOR_ENTER,
    PLATFORM_EVENT_CURSOR_LEAVE,
};

// One event; the fields its type does not name stay 0.
struct PlatformEvent {
    PlatformEventType type = PLATFORM_EVENT_CLOSE_REQUEST;
    int key = 0;                // KEY_* code (0 for a key the engine does not know)
    int button = 0;             // 0 left, 1 right, 2 middle
    bool down = false;
    float x = 0.0f, y = 0.0f, dx = 0.0f, dy = 0.0f;    // window pixels
    int width = 0, height = 0;
    const char *text = nullptr; // borrowed: the receivers copy what they keep
};

// Hands a platform's event on (while a recording is made or replayed, through replay/).
void PlatformDispatchEvent(const PlatformEvent &event);
// Hands an event to the input and window state directly: the replay's recorded events.
void PlatformDeliverEvent(const PlatformEvent &event);
