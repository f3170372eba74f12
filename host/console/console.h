// The console into a running game: Ruby typed while the game runs, each entry run at the top
// level of the running program at the end of a frame, its answer (the value's inspect, or the
// exception's report) given back. Entries come from standard input (zandor --console) and from
// the overlay drawn over the game (console_overlay.h); both go through console_submit.
#pragma once

#include <string>

#include <mruby.h>

// Adds `line` to the entry in `pending`. While the parser finds the entry unfinished (an open
// `do`, `def`, bracket or string) it answers false and waits for more lines. Otherwise the
// entry runs, `pending` is emptied, and `answer` receives "=> INSPECT\n" or the exception's
// report, each line ending in a newline (nothing for exit, which asks the game to end). An
// exception never ends the game.
bool console_submit(mrb_state *mrb, std::string &pending, const std::string &line, std::string &answer);

// zandor --console: standard input is read on a thread of its own, line by line, so that a
// frame never waits for it. The end of input ends the reading, nothing else.
void start_console_input(void);
bool console_input_started(void);

// At the end of a frame, with the running program's interpreter: runs each entry that came in
// complete on standard input since the last frame and prints its answer on standard output.
void run_console_input(mrb_state *mrb);
