// Kernel methods for the frame-rate target and the clocks.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_core_timing(mrb_state *mrb)
{
}
