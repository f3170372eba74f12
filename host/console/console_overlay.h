// The console drawn over the game (zandor --watch): F1 opens it; it shows the last lines of its
// history and the input line in the built-in font; Enter runs the line (console.h), Up and Down
// step through the lines entered before, Escape closes it. While it is open the keyboard is held
// from the game (engine_host.h), so typing does not steer the game.
#pragma once

#include <mruby.h>

void enable_console_overlay(bool enabled);
bool console_overlay_enabled(void);

// At the end of a frame, with the running program's interpreter: takes the keys typed since the
// last frame and draws the console over the frame.
void console_overlay_frame(mrb_state *mrb);
