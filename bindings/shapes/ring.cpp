// Kernel methods for ring shapes.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_shapes_ring(mrb_state *mrb)
{
}
