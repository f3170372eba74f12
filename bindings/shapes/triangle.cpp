// Kernel methods for triangle shapes.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_shapes_triangle(mrb_state *mrb)
{
}
