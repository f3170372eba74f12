// Kernel methods for line shapes.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_shapes_line(mrb_state *mrb)
{
}
