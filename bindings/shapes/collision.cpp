// Kernel methods testing points, rectangles, circles, triangles and segments for collision.
// Rectangles: a point on an edge is inside, rectangles that only touch do not overlap. Circles
// that touch collide. A point must lie strictly inside a triangle.

#include "bindings/binding.hpp"

// Wraps the engine's collision tests as Kernel methods. Each reads Vector2, Rectangle or Float
// arguments and runs one test, answering through bool_result for the yes-or-no tests or through
// wrap_result for the two that produce geometry. Points and rectangles are read in place from the
// Ruby objects and passed by value, so no test changes its arguments. check_collision_lines and
// get_collision_rec are the only methods whose result does not come from bool_result.
static mrb_value
mrb_check_collision_point_rec(mrb_state *mrb, mrb_value self)
{
  Vector2 *point;
  Rectangle *rectangle;
  mrb_get_args(mrb, "dd", &point, &Vector2_type, &rectangle, &Rectangle_type);

  return bool_result(CheckCollisionPointRec(*point, *rectangle));
}

static mrb_value
mrb_check_collision_recs(mrb_state *mrb, mrb_value self)
{
  Rectangle *first, *second;
  mrb_get_args(mrb, "dd", &first, &Rectangle_type, &second, &Rectangle_type);

  // Overlap needs shared area: (0,0,10,10) and (10,0,10,10) share only the edge at x 10, so the
  // answer is false.
  return bool_result(CheckCollisionRecs(*first, *second));
}

static mrb_value
mrb_check_collision_circles(mrb_state *mrb, mrb_value self)
{
  Vector2 *first_centre, *second_centre;
  mrb_float first_radius, second_radius;
  // Format dfdf alternates centre and radius, so the Ruby call pairs each circle's Vector2 with
  // its own radius.
  mrb_get_args(mrb, "dfdf", &first_centre, &Vector2_type, &first_radius, &second_centre, &Vector2_type, &second_radius);

  // Example: centres (0,0) and (3,4) are 5 apart, so radii 2 and 3 touch and collide, while radii
  // 2 and 2.9 do not.
  return bool_result(CheckCollisionCircles(*first_centre, to_f32(first_radius), *second_centre, to_f32(second_radius)));
}

static mrb_value
mrb_check_collision_circle_rec(mrb_state *mrb, mrb_value self)
{
  Vector2 *centre;
  mrb_float radius;
  Rectangle *rectangle;
  mrb_get_args(mrb, "dfd", &centre, &Vector2_type, &radius, &rectangle, &Rectangle_type);

  return bool_result(CheckCollisionCircleRec(*centre, to_f32(radius), *rectangle));
}

static mrb_value
mrb_check_collision_point_circle(mrb_state *mrb, mrb_value self)
{
  Vector2 *point, *centre;
  mrb_float radius;
  // The point comes first, then the circle's centre and radius; only the distance between point
  // and centre matters, so swapping those two gives the same answer.
  mrb_get_args(mrb, "ddf", &point, &Vector2_type, &centre, &Vector2_type, &radius);

  return bool_result(CheckCollisionPointCircle(*point, *centre, to_f32(radius)));
}

static mrb_value
mrb_check_collision_point_triangle(mrb_state *mrb, mrb_value self)
{
  Vector2 *point, *first, *second, *third;
  // Four Vector2 values: the point being tested, then the triangle's three corners.
  mrb_get_args(mrb, "dddd", &point, &Vector2_type, &first, &Vector2_type, &second, &Vector2_type, &third, &Vector2_type);

  return bool_result(CheckCollisionPointTriangle(*point, *first, *second, *third));
}

// The point where the two segments meet, as a new Vector2, or nil when they do not (parallel
// segments never meet): `if (hit = check_collision_lines(a, b, c, d))` reads as a test.
static mrb_value
mrb_check_collision_lines(mrb_state *mrb, mrb_value self)
{
  Vector2 *first_start, *first_end, *second_start, *second_end;
  mrb_get_args(mrb, "dddd", &first_start, &Vector2_type, &first_end, &Vector2_type,
               &second_start, &Vector2_type, &second_end, &Vector2_type);

  // The engine writes point only on a hit; returning nil early keeps it from being read
  // uninitialised.
  Vector2 point;
  // Example: (0,0)-(10,10) and (0,10)-(10,0) cross, so the result is a Vector2 at (5,5).
  if (!CheckCollisionLines(*first_start, *first_end, *second_start, *second_end, &point)) return mrb_nil_value();
  return wrap_result(mrb, point);
}

static mrb_value
mrb_get_collision_rec(mrb_state *mrb, mrb_value self)
{
  Rectangle *first, *second;
  mrb_get_args(mrb, "dd", &first, &Rectangle_type, &second, &Rectangle_type);

  // Returns the overlap itself as a Rectangle: (0,0,10,10) and (5,5,10,10) give (5,5,5,5), and
  // rectangles that do not overlap give one of zero size.
  return wrap_result(mrb, GetCollisionRec(*first, *second));
}

void
append_shapes_collision(mrb_state *mrb)
{
  // All eight tests are Kernel methods, callable without a receiver.
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "check_collision_point_rec",      mrb_check_collision_point_rec,      MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "check_collision_recs",           mrb_check_collision_recs,           MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "check_collision_circles",        mrb_check_collision_circles,        MRB_ARGS_REQ(4));
  mrb_define_method(mrb, k, "check_collision_circle_rec",     mrb_check_collision_circle_rec,     MRB_ARGS_REQ(3));
  mrb_define_method(mrb, k, "check_collision_point_circle",   mrb_check_collision_point_circle,   MRB_ARGS_REQ(3));
  mrb_define_method(mrb, k, "check_collision_point_triangle", mrb_check_collision_point_triangle, MRB_ARGS_REQ(4));
  mrb_define_method(mrb, k, "check_collision_lines",          mrb_check_collision_lines,          MRB_ARGS_REQ(4));
  mrb_define_method(mrb, k, "get_collision_rec",              mrb_get_collision_rec,              MRB_ARGS_REQ(2));
}
