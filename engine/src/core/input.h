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
void InputMouseWheelEvent(float delta);         // vertical wheel steps
void InputCursorEnterEvent(bool onScreen);

// For the window layer: forget everything (window opened or closed).
void InputReset(void);

// SetMousePosition's half in the input state: the raw position, offset and scale not inverted.
void InputSetRawMousePosition(float x, float y);
