// Kernel methods that draw single pixels.
// Each method parses all of its arguments, makes one engine call and returns nil.

#include "bindings/binding.hpp"

static mrb_value
mrb_draw_pixel(mrb_state *mrb, mrb_value self)
{
  mrb_int x, y;
  Color *colour;
  mrb_get_args(mrb, "iid", &x, &y, &colour, &Colour_type);

  DrawPixel(to_i32(x), to_i32(y), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_pixel_v(mrb_state *mrb, mrb_value self)
{
  Vector2 *position;
  Color *colour;
  mrb_get_args(mrb, "dd", &position, &Vector2_type, &colour, &Colour_type);

  DrawPixelV(*position, *colour);
  return mrb_nil_value();
}

void
append_shapes_pixel(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "draw_pixel",   mrb_draw_pixel,   MRB_ARGS_REQ(3));
  mrb_define_method(mrb, k, "draw_pixel_v", mrb_draw_pixel_v, MRB_ARGS_REQ(2));
}
