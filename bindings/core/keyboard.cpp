// Kernel methods for the keyboard and the KEY_* constants.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_core_input_keyboard(mrb_state *mrb)
{
}
