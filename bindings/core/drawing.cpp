// Kernel methods for the frame bracket and drawing modes.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_core_drawing(mrb_state *mrb)
{
}
