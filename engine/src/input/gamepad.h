// Gamepad state for the input poll (input/gamepad.cpp).
#pragma once

// Once per input poll, before the window events: the last button and the axis count reset,
// then, while a window is open, every slot is read (previous <- current for a present pad).
void GamepadPoll(void);

// Forget every pad (the window opened or closed).
void GamepadReset(void);
