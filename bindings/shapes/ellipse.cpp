// Kernel methods for ellipse shapes.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_shapes_ellipse(mrb_state *mrb)
{
}
