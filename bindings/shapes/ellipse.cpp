// Kernel methods that draw ellipses.
// Each method parses all of its arguments, makes one engine call and returns nil.

#include "bindings/binding.hpp"

// Draws filled and outlined ellipses from an integer centre and two float radii, horizontal then
// vertical, each method forwarding its five arguments to one engine call.
static mrb_value
mrb_draw_ellipse(mrb_state *mrb, mrb_value self)
{
  mrb_int centre_x, centre_y;
  mrb_float radius_h, radius_v;
  Color *colour;
  mrb_get_args(mrb, "iiffd", &centre_x, &centre_y, &radius_h, &radius_v, &colour, &Colour_type);

  // radius_h stretches along x and radius_v along y, so radii 40 and 20 give an ellipse 80 wide
  // and 40 tall.
  DrawEllipse(to_i32(centre_x), to_i32(centre_y), to_f32(radius_h), to_f32(radius_v), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_ellipse_lines(mrb_state *mrb, mrb_value self)
{
  mrb_int centre_x, centre_y;
  mrb_float radius_h, radius_v;
  Color *colour;
  mrb_get_args(mrb, "iiffd", &centre_x, &centre_y, &radius_h, &radius_v, &colour, &Colour_type);

  DrawEllipseLines(to_i32(centre_x), to_i32(centre_y), to_f32(radius_h), to_f32(radius_v), *colour);
  return mrb_nil_value();
}

void
append_shapes_ellipse(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  // Both methods take five arguments, matching the iiffd format.
  mrb_define_method(mrb, k, "draw_ellipse",       mrb_draw_ellipse,       MRB_ARGS_REQ(5));
  mrb_define_method(mrb, k, "draw_ellipse_lines", mrb_draw_ellipse_lines, MRB_ARGS_REQ(5));
}
