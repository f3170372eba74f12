// Kernel methods that draw lines, thick lines, curves and line strips.
// Each method parses all of its arguments, makes one engine call and returns nil.

#include "bindings/binding.hpp"

// Draws straight lines, thick lines, Bezier curves and strips from integer or Vector2 endpoints,
// each method reading its arguments with mrb_get_args and making one engine call. The strip method
// copies an Array of Vector2 into a C buffer through copy_points. It passes that buffer to the
// engine with its count and frees it before returning.
static mrb_value
mrb_draw_line(mrb_state *mrb, mrb_value self)
{
  mrb_int start_x, start_y, end_x, end_y;
  Color *colour;
  mrb_get_args(mrb, "iiiid", &start_x, &start_y, &end_x, &end_y, &colour, &Colour_type);

  // Integer endpoints: all four coordinates pass through to_i32, unlike the Vector2 forms below.
  DrawLine(to_i32(start_x), to_i32(start_y), to_i32(end_x), to_i32(end_y), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_line_v(mrb_state *mrb, mrb_value self)
{
  Vector2 *start, *finish;
  Color *colour;
  mrb_get_args(mrb, "ddd", &start, &Vector2_type, &finish, &Vector2_type, &colour, &Colour_type);

  DrawLineV(*start, *finish, *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_line_ex(mrb_state *mrb, mrb_value self)
{
  mrb_float thickness;
  Vector2 *start, *finish;
  Color *colour;
  mrb_get_args(mrb, "ddfd", &start, &Vector2_type, &finish, &Vector2_type, &thickness, &colour, &Colour_type);

  // thickness is the line width in pixels, narrowed to float.
  DrawLineEx(*start, *finish, to_f32(thickness), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_line_bezier(mrb_state *mrb, mrb_value self)
{
  mrb_float thickness;
  Vector2 *start, *finish;
  Color *colour;
  mrb_get_args(mrb, "ddfd", &start, &Vector2_type, &finish, &Vector2_type, &thickness, &colour, &Colour_type);

  // Draws a curve from start to finish with no control point; draw_line_bezier_quad adds one.
  DrawLineBezier(*start, *finish, to_f32(thickness), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_line_bezier_quad(mrb_state *mrb, mrb_value self)
{
  mrb_float thickness;
  Vector2 *start, *finish, *control;
  Color *colour;
  // The control point comes third, after both endpoints, in the Ruby call as in the engine call.
  mrb_get_args(mrb, "dddfd", &start, &Vector2_type, &finish, &Vector2_type, &control, &Vector2_type, &thickness, &colour, &Colour_type);

  DrawLineBezierQuad(*start, *finish, *control, to_f32(thickness), *colour);
  return mrb_nil_value();
}

// Every element is checked before anything is allocated: a non-Vector2 raises with nothing to free.
static mrb_value
mrb_draw_line_strip(mrb_state *mrb, mrb_value self)
{
  mrb_value points;
  Color *colour;
  mrb_get_args(mrb, "Ad", &points, &colour, &Colour_type);

  int count;
  // copy_points sets count to the number of copied points alongside the buffer it returns.
  Vector2 *strip = copy_points(mrb, points, &count);
  DrawLineStrip(strip, count, *colour);     // draws nothing for fewer than two points
  // The engine has used the points by the time DrawLineStrip returns, so the buffer is released
  // right after the draw.
  free(strip);
  return mrb_nil_value();
}

void
append_shapes_line(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "draw_line",             mrb_draw_line,             MRB_ARGS_REQ(5));
  mrb_define_method(mrb, k, "draw_line_v",           mrb_draw_line_v,           MRB_ARGS_REQ(3));
  mrb_define_method(mrb, k, "draw_line_ex",          mrb_draw_line_ex,          MRB_ARGS_REQ(4));
  mrb_define_method(mrb, k, "draw_line_bezier",      mrb_draw_line_bezier,      MRB_ARGS_REQ(4));
  mrb_define_method(mrb, k, "draw_line_bezier_quad", mrb_draw_line_bezier_quad, MRB_ARGS_REQ(5));
  // Two arguments: the Array of points and the Colour.
  mrb_define_method(mrb, k, "draw_line_strip",       mrb_draw_line_strip,       MRB_ARGS_REQ(2));
}
