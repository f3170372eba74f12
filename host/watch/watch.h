// zandor --watch: the developer mode. The program runs again, in a new interpreter and the same
// window, whenever a script file it loaded is saved; an exception that escapes is shown in the
// window until then.
#pragma once

#include "host/run/program.h"

// Answers the exit status: 0 when the game was closed after a normal run, 1 when it was quit
// from the error screen, or the status given to exit.
int watch_program(const Program &program);
