// Kernel methods for the mouse and the MOUSE_* constants.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_core_input_mouse(mrb_state *mrb)
{
}
