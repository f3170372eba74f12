// Kernel methods that draw rings and ring outlines.
// Each method parses all of its arguments, makes one engine call and returns nil.

#include "bindings/binding.hpp"

// Draws filled and outlined ring sectors around a Vector2 centre. Each method takes inner and
// outer radii, start and end angles, a segment count and a colour, and forwards these seven
// arguments to one engine call.
static mrb_value
mrb_draw_ring(mrb_state *mrb, mrb_value self)
{
  mrb_int segments;
  mrb_float inner_radius, outer_radius, start_angle, end_angle;
  Vector2 *centre;
  Color *colour;
  // Example: inner 20, outer 30 and angles 0 and 360 give a full band 10 wide, while angles 0 and
  // 90 give a quarter of it; the angles are in degrees.
  mrb_get_args(mrb, "dffffid", &centre, &Vector2_type, &inner_radius, &outer_radius, &start_angle, &end_angle, &segments, &colour, &Colour_type);

  DrawRing(*centre, to_f32(inner_radius), to_f32(outer_radius), to_f32(start_angle), to_f32(end_angle), to_i32(segments), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_ring_lines(mrb_state *mrb, mrb_value self)
{
  mrb_int segments;
  mrb_float inner_radius, outer_radius, start_angle, end_angle;
  Vector2 *centre;
  Color *colour;
  mrb_get_args(mrb, "dffffid", &centre, &Vector2_type, &inner_radius, &outer_radius, &start_angle, &end_angle, &segments, &colour, &Colour_type);

  // Same seven arguments as draw_ring, drawing only the outline.
  DrawRingLines(*centre, to_f32(inner_radius), to_f32(outer_radius), to_f32(start_angle), to_f32(end_angle), to_i32(segments), *colour);
  return mrb_nil_value();
}

void
append_shapes_ring(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  // Both methods declare the seven arguments of the dffffid format.
  mrb_define_method(mrb, k, "draw_ring",       mrb_draw_ring,       MRB_ARGS_REQ(7));
  mrb_define_method(mrb, k, "draw_ring_lines", mrb_draw_ring_lines, MRB_ARGS_REQ(7));
}
