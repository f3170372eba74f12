// Kernel methods for pixel shapes.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_shapes_pixel(mrb_state *mrb)
{
}
