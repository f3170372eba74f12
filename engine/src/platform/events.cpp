// The platform-neutral half of the event pump: each event becomes the input and window
// callbacks it stands for.

#include "platform/events.h"
#include "core/core.h"
#include "input/input.h"
#include "replay/observation.h"

// Feeds each code point of a UTF-8 text to the character queue; malformed bytes are skipped.
static void DecodeTextInput(const char *text)
{
    // Decodes UTF-8 by its lead byte, e.g. "é" as 0xC3 0xA9: 0xC3 & 0xE0 is 0xC0, so two bytes
    // with 0x03 kept, then (0x03 << 6) | (0xA9 & 0x3F) gives 0xE9. A stray continuation byte or a
    // lead byte of 0xF8 and up is skipped one byte at a time.
    const unsigned char *s = (const unsigned char *)text;
    while (*s) {
        int codepoint, length;
        if (s[0] < 0x80)                { codepoint = s[0];        length = 1; }
        else if ((s[0] & 0xE0) == 0xC0) { codepoint = s[0] & 0x1F; length = 2; }
        else if ((s[0] & 0xF0) == 0xE0) { codepoint = s[0] & 0x0F; length = 3; }
        else if ((s[0] & 0xF8) == 0xF0) { codepoint = s[0] & 0x07; length = 4; }
        else { s++; continue; }

        bool valid = true;
        for (int i = 1; i < length; i++) {
            // Cutting `length` back to `i` makes the scan resume at the offending byte, which may
            // start a new character. The terminating 0 also fails this test, so a sequence cut
            // short never reads past the end of the text.
            if ((s[i] & 0xC0) != 0x80) { valid = false; length = i; break; }
            codepoint = (codepoint << 6) | (s[i] & 0x3F);
        }
        if (valid) InputCharEvent(codepoint);
        s += length;
    }
}

// Every event passes the observation point: noted while recording, held back while replaying
void PlatformDispatchEvent(const PlatformEvent &event)
{
    // Only a true answer delivers the event now; a replay's events arrive through
    // PlatformDeliverEvent instead.
    if (ObservedEvent(event)) PlatformDeliverEvent(event);
}

void PlatformDeliverEvent(const PlatformEvent &event)
{
    switch (event.type) {
        case PLATFORM_EVENT_CLOSE_REQUEST: CoreCloseRequestEvent(); break;
        case PLATFORM_EVENT_KEY:
            // A true answer from InputKeyEvent is handled like the close button.
            if (InputKeyEvent(event.key, event.down)) CoreCloseRequestEvent();
            break;
        // A text event without text is dropped rather than decoded.
        case PLATFORM_EVENT_TEXT:          if (event.text) DecodeTextInput(event.text); break;
        case PLATFORM_EVENT_MOUSE_BUTTON:  InputMouseButtonEvent(event.button, event.down); break;
        case PLATFORM_EVENT_MOUSE_MOTION:  InputMouseMotionEvent(event.x, event.y, event.dx, event.dy); break;
        case PLATFORM_EVENT_MOUSE_WHEEL:   InputMouseWheelEvent(event.dy); break;
        case PLATFORM_EVENT_DROP_BEGIN:    InputDropBeginEvent(); break;
        case PLATFORM_EVENT_DROP_FILE:     InputDropFileEvent(event.text); break;
        case PLATFORM_EVENT_WINDOW_SIZE:   CoreWindowSizeEvent(event.width, event.height); break;
        case PLATFORM_EVENT_WINDOW_MINIMIZED: CoreWindowMinimizedEvent(true); break;
        case PLATFORM_EVENT_WINDOW_MAXIMIZED: CoreWindowMaximizedEvent(true); break;
        // A restore gives no hint of which state it left, so both are cleared.
        case PLATFORM_EVENT_WINDOW_RESTORED:
            CoreWindowMinimizedEvent(false);
            CoreWindowMaximizedEvent(false);
            break;
        case PLATFORM_EVENT_FOCUS_GAINED:  CoreWindowFocusEvent(true); break;
        // Losing focus reaches both the window state and the input state, in that order.
        case PLATFORM_EVENT_FOCUS_LOST:
            CoreWindowFocusEvent(false);
            InputFocusLostEvent();
            break;
        case PLATFORM_EVENT_CURSOR_ENTER:  InputCursorEnterEvent(true); break;
        case PLATFORM_EVENT_CURSOR_LEAVE:  InputCursorEnterEvent(false); break;
    }
}
