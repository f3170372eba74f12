// zandor --record and --replay: starts the engine's recording or replay for the program before
// it runs, seeds the interpreter from it, and finishes the recording's file at every end.
#pragma once

#include "host/run/command_line.h"
#include "host/run/program.h"

#include <mruby.h>

// Starts what the command line asks for (nothing without --record or --replay). Answers false,
// the reason said on standard error, when the recording cannot be written or the replay is
// refused (a damaged file, another program's recording).
bool start_recording_or_replay(const CommandLine &line, const Program &program);

// After the interpreter is opened, while a recording is made or replayed: its random generator
// is seeded from the recording's seed, and what it would take from the system (srand without a
// seed, Time.now) passes through the recording. Answers false when that failed (reported).
bool observe_interpreter(mrb_state *mrb);

// Writes the end of the recording (nothing without one).
void finish_recording(void);
