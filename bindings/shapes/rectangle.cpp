// Kernel methods for rectangle shapes.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_shapes_rectangle(mrb_state *mrb)
{
}
