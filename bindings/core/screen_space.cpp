// Kernel methods converting between world and screen space.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_core_screen_space(mrb_state *mrb)
{
}
