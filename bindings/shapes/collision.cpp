// Kernel method testing a point against a rectangle.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_shapes_collision(mrb_state *mrb)
{
}
