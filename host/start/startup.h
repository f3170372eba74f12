// Start-up and end shared by brell and zandor: one interpreter with the start-up constants, the
// whole binding layer and the interpreter libraries registered, in the same order for both
// programs, and one way to end.
#pragma once

#include <mruby.h>

// Opens the interpreter, defines ZANDOR_VERSION, WORKING_DIRECTORY and ARGV (from argv[first_arg]
// on) and registers the binding layer, then the interpreter libraries and the Zandor module
// (live_query.h). Answers NULL when the
// interpreter cannot be created. A registration text that raises ends the process with its
// report on standard error and status 1.
mrb_state *open_interpreter(int argc, char **argv, int first_arg);

// Checks a script file before it is loaded: bytecode is checked whole and a damaged image is
// reported in one line, "zandor: FILE: damaged bytecode (reason)", so nothing of it runs. Source
// and files that cannot be read pass (loading them reports what is wrong).
bool script_file_is_sound(const char *path);

// Ends a script run and answers the process exit status:
// - no pending exception: 0;
// - a pending SystemExit (exit): the exit's status; the audio device and the window are closed
//   after the interpreter if they are open;
// - any other exception: its report (host/report.h) on standard error, and 1.
// Then the at_exit blocks run, the last given first (one that raises is reported and sets the
// status as above), and the interpreter is closed. In every case a window left open is made safe
// for the exit that follows (PrepareForExit). The interpreter must not be used afterwards.
int finish_script(mrb_state *mrb);
