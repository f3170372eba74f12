// The interpreter's own reads of the system, made observations of a recording: the random
// generator starts from the recording's seed, srand without a seed takes one through the
// recording, and Time.now (and Time.new without arguments) reads the wall clock through it.
#pragma once

#include <mruby.h>

// Answers false when the routing could not be set up (the exception is reported).
bool route_interpreter_observations(mrb_state *mrb, unsigned long long seed);
