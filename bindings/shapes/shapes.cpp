// The shapes area: drawing groups, then the collision tests.

#include "bindings/registration.hpp"

void
append_shapes(mrb_state *mrb)
{
  append_shapes_circle(mrb);
  append_shapes_ellipse(mrb);
  append_shapes_line(mrb);
  append_shapes_pixel(mrb);
  append_shapes_rectangle(mrb);
  append_shapes_ring(mrb);
  append_shapes_triangle(mrb);
  append_shapes_polygon(mrb);
  append_shapes_collision(mrb);
}
