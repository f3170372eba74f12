// Kernel methods that draw regular polygons, filled and outlined.
// Each method parses all of its arguments, makes one engine call and returns nil.

#include "bindings/binding.hpp"

static mrb_value
mrb_draw_poly(mrb_state *mrb, mrb_value self)
{
  mrb_int sides;
  mrb_float radius, rotation;
  Vector2 *centre;
  Color *colour;
  mrb_get_args(mrb, "diffd", &centre, &Vector2_type, &sides, &radius, &rotation, &colour, &Colour_type);

  DrawPoly(*centre, to_i32(sides), to_f32(radius), to_f32(rotation), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_poly_lines(mrb_state *mrb, mrb_value self)
{
  mrb_int sides;
  mrb_float radius, rotation;
  Vector2 *centre;
  Color *colour;
  mrb_get_args(mrb, "diffd", &centre, &Vector2_type, &sides, &radius, &rotation, &colour, &Colour_type);

  DrawPolyLines(*centre, to_i32(sides), to_f32(radius), to_f32(rotation), *colour);
  return mrb_nil_value();
}

void
append_shapes_polygon(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "draw_poly",       mrb_draw_poly,       MRB_ARGS_REQ(5));
  mrb_define_method(mrb, k, "draw_poly_lines", mrb_draw_poly_lines, MRB_ARGS_REQ(5));
}
