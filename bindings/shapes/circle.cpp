// Kernel methods for circle shapes.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_shapes_circle(mrb_state *mrb)
{
}
