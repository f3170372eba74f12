// Kernel methods for gamepads and the GAMEPAD_* constants.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_core_input_gamepad(mrb_state *mrb)
{
}
