// The input state: what the platform layer reports during an event poll, and what the
// IsKey*/IsMouseButton*/GetMouse* family reads. One poll per frame, at the end of EndDrawing.
#pragma once

#include "engine.h"

// Called by the platform's event pump, in this order each poll:
void InputBeginPoll(void);                      // previous <- current; the wheel and per-poll values reset
bool InputKeyEvent(int key, bool down);         // key: a KEY_* code. Answers true when it was the exit
                                                // key going down (not recorded; the window should close)
void InputCharEvent(int codepoint);             // one Unicode code point of text input
void InputMouseButtonEvent(int button, bool down);  // MOUSE_* button: 0 left, 1 right, 2 middle
void InputMouseMoveEvent(float x, float y);     // window pixels, before offset and scale
// A pointer motion: the new position and the movement since the last one. While the cursor
// is disabled the movement is added to the raw position instead (it may leave the window).
// Feeds the gesture detector.
void InputMouseMotionEvent(float x, float y, float dx, float dy);
void InputMouseWheelEvent(float delta);         // vertical wheel steps
void InputCursorEnterEvent(bool onScreen);
void InputFocusLostEvent(void);                 // held mouse buttons are let go (SDL already
                                                // releases the keys)
void InputDropBeginEvent(void);                 // a new drop: its files replace the list
void InputDropFileEvent(const char *path);      // one dropped file (copied); the first of a poll
                                                // also starts a new list

// Forget everything (done when a window opens or closes).
void InputReset(void);

// SetMousePosition's half in the input state: the raw position, offset and scale not inverted.
void InputSetRawMousePosition(float x, float y);
