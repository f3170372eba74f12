// Kernel methods that draw triangles, fans and strips. Filled ones show only when counter-clockwise
// on screen.
// Each method parses all of its arguments, makes one engine call and returns nil.

#include "bindings/binding.hpp"

static mrb_value
mrb_draw_triangle(mrb_state *mrb, mrb_value self)
{
  Vector2 *first, *second, *third;
  Color *colour;
  mrb_get_args(mrb, "dddd", &first, &Vector2_type, &second, &Vector2_type, &third, &Vector2_type, &colour, &Colour_type);

  DrawTriangle(*first, *second, *third, *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_triangle_lines(mrb_state *mrb, mrb_value self)
{
  Vector2 *first, *second, *third;
  Color *colour;
  mrb_get_args(mrb, "dddd", &first, &Vector2_type, &second, &Vector2_type, &third, &Vector2_type, &colour, &Colour_type);

  DrawTriangleLines(*first, *second, *third, *colour);
  return mrb_nil_value();
}

// Fans and strips take an Array of Vector2 points; fewer than three draw nothing.
static mrb_value
mrb_draw_triangle_fan(mrb_state *mrb, mrb_value self)
{
  mrb_value points;
  Color *colour;
  mrb_get_args(mrb, "Ad", &points, &colour, &Colour_type);

  int count;
  Vector2 *fan = copy_points(mrb, points, &count);
  DrawTriangleFan(fan, count, *colour);
  free(fan);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_triangle_strip(mrb_state *mrb, mrb_value self)
{
  mrb_value points;
  Color *colour;
  mrb_get_args(mrb, "Ad", &points, &colour, &Colour_type);

  int count;
  Vector2 *strip = copy_points(mrb, points, &count);
  DrawTriangleStrip(strip, count, *colour);
  free(strip);
  return mrb_nil_value();
}

void
append_shapes_triangle(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "draw_triangle",       mrb_draw_triangle,       MRB_ARGS_REQ(4));
  mrb_define_method(mrb, k, "draw_triangle_lines", mrb_draw_triangle_lines, MRB_ARGS_REQ(4));
  mrb_define_method(mrb, k, "draw_triangle_fan",   mrb_draw_triangle_fan,   MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "draw_triangle_strip", mrb_draw_triangle_strip, MRB_ARGS_REQ(2));
}
