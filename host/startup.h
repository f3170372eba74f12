// Start-up shared by brell and zandor: one interpreter with the start-up constants and the whole
// binding layer registered, in the same order for both programs.
#pragma once

#include <mruby.h>

// Opens the interpreter, defines ZANDOR_VERSION, WORKING_DIRECTORY and ARGV (from argv[first_arg]
// on) and registers the binding layer. Answers NULL when the interpreter cannot be created.
mrb_state *open_interpreter(int argc, char **argv, int first_arg);
