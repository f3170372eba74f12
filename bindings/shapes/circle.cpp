// Kernel methods that draw circles and circle sectors.
// Each method parses all of its arguments, makes one engine call and returns nil.

#include "bindings/binding.hpp"

// Registers six Kernel methods that draw circles, sectors, gradients and outlines. Each one reads
// its arguments with mrb_get_args and passes them to the matching engine call. Integers and
// mrb_float values are narrowed through to_i32 and to_f32 first, and Vector2 and Colour arguments
// arrive as pointers into the Ruby objects' data and are passed on by value. Nothing is kept
// between calls, and append_shapes_circle must run before Ruby code can call any of them.
static mrb_value
mrb_draw_circle(mrb_state *mrb, mrb_value self)
{
  mrb_int centre_x, centre_y;
  mrb_float radius;
  Color *colour;
  // Format iifd reads two integers, a float and then a Colour; the "d" entry checks the object
  // against Colour_type and raises on an object of another data type.
  mrb_get_args(mrb, "iifd", &centre_x, &centre_y, &radius, &colour, &Colour_type);

  // The engine takes the Colour by value, so the dereference copies it and later changes to the
  // Ruby Colour do not affect this draw.
  DrawCircle(to_i32(centre_x), to_i32(centre_y), to_f32(radius), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_circle_v(mrb_state *mrb, mrb_value self)
{
  mrb_float radius;
  Vector2 *centre;
  Color *colour;
  // Each "d" entry consumes two varargs, the output pointer and the data type, so the varargs list
  // is longer than the three-letter format.
  mrb_get_args(mrb, "dfd", &centre, &Vector2_type, &radius, &colour, &Colour_type);

  DrawCircleV(*centre, to_f32(radius), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_circle_sector(mrb_state *mrb, mrb_value self)
{
  mrb_int segments;
  mrb_float radius, start_angle, end_angle;
  Vector2 *centre;
  Color *colour;
  // Format dfffid reads the centre, radius, start and end angle, segment count and colour; the
  // angles are in degrees and to_f32 narrows them to the engine's float.
  mrb_get_args(mrb, "dfffid", &centre, &Vector2_type, &radius, &start_angle, &end_angle, &segments, &colour, &Colour_type);

  DrawCircleSector(*centre, to_f32(radius), to_f32(start_angle), to_f32(end_angle), to_i32(segments), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_circle_sector_lines(mrb_state *mrb, mrb_value self)
{
  mrb_int segments;
  mrb_float radius, start_angle, end_angle;
  Vector2 *centre;
  Color *colour;
  // Same six arguments in the same order as draw_circle_sector, so a filled sector and its outline
  // can be drawn from one argument list.
  mrb_get_args(mrb, "dfffid", &centre, &Vector2_type, &radius, &start_angle, &end_angle, &segments, &colour, &Colour_type);

  DrawCircleSectorLines(*centre, to_f32(radius), to_f32(start_angle), to_f32(end_angle), to_i32(segments), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_circle_gradient(mrb_state *mrb, mrb_value self)
{
  mrb_int centre_x, centre_y;
  mrb_float radius;
  Color *inner, *outer;
  // Both colours share Colour_type; inner colours the centre and outer the rim, in that Ruby
  // order.
  mrb_get_args(mrb, "iifdd", &centre_x, &centre_y, &radius, &inner, &Colour_type, &outer, &Colour_type);

  DrawCircleGradient(to_i32(centre_x), to_i32(centre_y), to_f32(radius), *inner, *outer);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_circle_lines(mrb_state *mrb, mrb_value self)
{
  mrb_int centre_x, centre_y;
  mrb_float radius;
  Color *colour;
  mrb_get_args(mrb, "iifd", &centre_x, &centre_y, &radius, &colour, &Colour_type);

  DrawCircleLines(to_i32(centre_x), to_i32(centre_y), to_f32(radius), *colour);
  return mrb_nil_value();
}

void
append_shapes_circle(mrb_state *mrb)
{
  // Every method goes on Kernel, so Ruby code calls it as a bare function from any object.
  struct RClass *k = mrb->kernel_module;

  // Each MRB_ARGS_REQ count equals the number of Ruby values in that method's format string, for
  // example four for iifd.
  mrb_define_method(mrb, k, "draw_circle",              mrb_draw_circle,              MRB_ARGS_REQ(4));
  mrb_define_method(mrb, k, "draw_circle_v",            mrb_draw_circle_v,            MRB_ARGS_REQ(3));
  mrb_define_method(mrb, k, "draw_circle_sector",       mrb_draw_circle_sector,       MRB_ARGS_REQ(6));
  mrb_define_method(mrb, k, "draw_circle_sector_lines", mrb_draw_circle_sector_lines, MRB_ARGS_REQ(6));
  mrb_define_method(mrb, k, "draw_circle_gradient",     mrb_draw_circle_gradient,     MRB_ARGS_REQ(5));
  mrb_define_method(mrb, k, "draw_circle_lines",        mrb_draw_circle_lines,        MRB_ARGS_REQ(4));
}
