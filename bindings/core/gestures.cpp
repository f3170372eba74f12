// Kernel methods for gestures and the GESTURE_* constants.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_core_gestures(mrb_state *mrb)
{
}
