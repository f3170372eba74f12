// The frame boundary: the point in end_drawing after the frame has been handed over to be
// shown and the next frame's input polled, where the script is between two frames. A host may
// run Ruby code there (zandor --watch reloads saved files at that point).
#pragma once

#include <mruby.h>

// Runs inside end_drawing, on the script's own call stack. It must leave no exception pending
// and change nothing the script's frame loop relies on (its locals, the call stack).
using FrameBoundaryTask = void (*)(mrb_state *mrb);

// One task at a time; nullptr removes it.
void set_frame_boundary_task(FrameBoundaryTask task);
