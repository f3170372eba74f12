// zandor --watch: the developer mode. A saved script file that the program loaded is reloaded into
// the running game (live_reload.h); a save of the main script, or of any file with
// --watch=restart, runs the program again, in a new interpreter and the same window. An exception
// that escapes is shown in the window until the next save.
#pragma once

#include "host/run/program.h"

// `in_place`: reload saved files into the running game; false: every save starts a new run.
// Answers the exit status: 0 when the game was closed after a normal run, 1 when it was quit
// from the error screen, or the status given to exit.
int watch_program(const Program &program, bool in_place);
