// Kernel methods that draw rectangles: plain, rotated, gradient, outlined and rounded.
// Each method parses all of its arguments, makes one engine call and returns nil.

#include "bindings/binding.hpp"

// Wraps the engine's rectangle drawing as ten Kernel methods: integer x, y, width and height
// forms, Rectangle forms, a rotated form, three gradients, outlines and rounded corners. Each
// method reads its arguments with mrb_get_args and narrows numbers with to_i32 or to_f32.
// Rectangle, Vector2 and Colour values are copied out of their Ruby objects by dereference before
// one engine call.
static mrb_value
mrb_draw_rectangle(mrb_state *mrb, mrb_value self)
{
  mrb_int x, y, width, height;
  Color *colour;
  mrb_get_args(mrb, "iiiid", &x, &y, &width, &height, &colour, &Colour_type);

  // x and y give the top-left corner; width and height extend right and down from it.
  DrawRectangle(to_i32(x), to_i32(y), to_i32(width), to_i32(height), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_rectangle_rec(mrb_state *mrb, mrb_value self)
{
  Rectangle *rectangle;
  Color *colour;
  mrb_get_args(mrb, "dd", &rectangle, &Rectangle_type, &colour, &Colour_type);

  // The Rectangle form keeps float coordinates, so a rectangle at x 10.5 is not narrowed to an
  // integer.
  DrawRectangleRec(*rectangle, *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_rectangle_pro(mrb_state *mrb, mrb_value self)
{
  mrb_float rotation;
  Rectangle *rectangle;
  Vector2 *origin;
  Color *colour;
  mrb_get_args(mrb, "ddfd", &rectangle, &Rectangle_type, &origin, &Vector2_type, &rotation, &colour, &Colour_type);

  // The point origin, measured from the rectangle's top-left, is placed at (rectangle.x,
  // rectangle.y), and the rectangle turns about it by rotation degrees; origin (0,0) turns it
  // about its top-left corner.
  DrawRectanglePro(*rectangle, *origin, to_f32(rotation), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_rectangle_gradient_v(mrb_state *mrb, mrb_value self)
{
  mrb_int x, y, width, height;
  Color *top, *bottom;
  mrb_get_args(mrb, "iiiidd", &x, &y, &width, &height, &top, &Colour_type, &bottom, &Colour_type);

  // Vertical gradient: top colours the upper edge and bottom the lower edge, blending between
  // them.
  DrawRectangleGradientV(to_i32(x), to_i32(y), to_i32(width), to_i32(height), *top, *bottom);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_rectangle_gradient_h(mrb_state *mrb, mrb_value self)
{
  mrb_int x, y, width, height;
  Color *left, *right;
  mrb_get_args(mrb, "iiiidd", &x, &y, &width, &height, &left, &Colour_type, &right, &Colour_type);

  // Horizontal gradient, blending from left to right.
  DrawRectangleGradientH(to_i32(x), to_i32(y), to_i32(width), to_i32(height), *left, *right);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_rectangle_gradient_ex(mrb_state *mrb, mrb_value self)
{
  Rectangle *rectangle;
  Color *top_left, *bottom_left, *bottom_right, *top_right;
  mrb_get_args(mrb, "ddddd", &rectangle, &Rectangle_type, &top_left, &Colour_type, &bottom_left, &Colour_type, &bottom_right, &Colour_type, &top_right, &Colour_type);

  // Corner colours run counter-clockwise from the top-left (top-left, bottom-left, bottom-right,
  // top-right), the order that both the format and the engine use.
  DrawRectangleGradientEx(*rectangle, *top_left, *bottom_left, *bottom_right, *top_right);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_rectangle_lines(mrb_state *mrb, mrb_value self)
{
  mrb_int x, y, width, height;
  Color *colour;
  mrb_get_args(mrb, "iiiid", &x, &y, &width, &height, &colour, &Colour_type);

  DrawRectangleLines(to_i32(x), to_i32(y), to_i32(width), to_i32(height), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_rectangle_lines_ex(mrb_state *mrb, mrb_value self)
{
  // Read with i as an integer, like the thickness of draw_rectangle_rounded_lines; the line
  // methods read theirs as floats.
  mrb_int thickness;
  Rectangle *rectangle;
  Color *colour;
  mrb_get_args(mrb, "did", &rectangle, &Rectangle_type, &thickness, &colour, &Colour_type);

  DrawRectangleLinesEx(*rectangle, to_i32(thickness), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_rectangle_rounded(mrb_state *mrb, mrb_value self)
{
  mrb_int segments;
  mrb_float roundness;
  Rectangle *rectangle;
  Color *colour;
  mrb_get_args(mrb, "dfid", &rectangle, &Rectangle_type, &roundness, &segments, &colour, &Colour_type);

  // roundness is a fraction of the shorter side: for a 100 by 40 rectangle, 0.5 gives a corner
  // radius of 10, and 0 draws square corners.
  DrawRectangleRounded(*rectangle, to_f32(roundness), to_i32(segments), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_rectangle_rounded_lines(mrb_state *mrb, mrb_value self)
{
  mrb_int segments, thickness;
  mrb_float roundness;
  Rectangle *rectangle;
  Color *colour;
  // Format dfiid reads the rectangle, roundness, segments, thickness and colour; segments and
  // thickness are both integers, so swapping them in Ruby raises no error.
  mrb_get_args(mrb, "dfiid", &rectangle, &Rectangle_type, &roundness, &segments, &thickness, &colour, &Colour_type);

  DrawRectangleRoundedLines(*rectangle, to_f32(roundness), to_i32(segments), to_i32(thickness), *colour);
  return mrb_nil_value();
}

void
append_shapes_rectangle(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  // Argument counts follow each format string, for example five for iiiid.
  mrb_define_method(mrb, k, "draw_rectangle",               mrb_draw_rectangle,               MRB_ARGS_REQ(5));
  mrb_define_method(mrb, k, "draw_rectangle_rec",           mrb_draw_rectangle_rec,           MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "draw_rectangle_pro",           mrb_draw_rectangle_pro,           MRB_ARGS_REQ(4));
  mrb_define_method(mrb, k, "draw_rectangle_gradient_v",    mrb_draw_rectangle_gradient_v,    MRB_ARGS_REQ(6));
  mrb_define_method(mrb, k, "draw_rectangle_gradient_h",    mrb_draw_rectangle_gradient_h,    MRB_ARGS_REQ(6));
  mrb_define_method(mrb, k, "draw_rectangle_gradient_ex",   mrb_draw_rectangle_gradient_ex,   MRB_ARGS_REQ(5));
  mrb_define_method(mrb, k, "draw_rectangle_lines",         mrb_draw_rectangle_lines,         MRB_ARGS_REQ(5));
  mrb_define_method(mrb, k, "draw_rectangle_lines_ex",      mrb_draw_rectangle_lines_ex,      MRB_ARGS_REQ(3));
  mrb_define_method(mrb, k, "draw_rectangle_rounded",       mrb_draw_rectangle_rounded,       MRB_ARGS_REQ(4));
  mrb_define_method(mrb, k, "draw_rectangle_rounded_lines", mrb_draw_rectangle_rounded_lines, MRB_ARGS_REQ(5));
}
