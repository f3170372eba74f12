// Kernel methods for touch points.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_core_input_touch(mrb_state *mrb)
{
}
