// Rectangle: native storage, initialize, setters and the collision tests as methods (contains?,
// intersects?, intersection); readers and to_h are in rectangle.rb.

#include "bindings/binding.hpp"
#include "bindings/models/rectangle_rb.h"

// The Ruby class, stored once append_models_Rectangle has defined it.
struct RClass *Rectangle_class;
// The type that mrb_get_args checks with "d" wherever a Rectangle argument is required, as
// NPatchInfo's initialize and intersects? here do.
const struct mrb_data_type Rectangle_type = { "Rectangle", free_rectangle };

void
free_rectangle(mrb_state *mrb, void *pointer)
{
  // A Rectangle is four floats, so the shared free_klass has nothing else to release.
  free_klass(mrb, pointer, "Rectangle");
}

static mrb_value
mrb_Rectangle_initialize(mrb_state *mrb, mrb_value self)
{
  mrb_float x, y, width, height;
  mrb_get_args(mrb, "ffff", &x, &y, &width, &height);

  Rectangle *rect = (Rectangle *)begin_initialize(mrb, self, sizeof(Rectangle));
  // Each argument is stored in a single-precision field and the mirror is made from that field,
  // not from the argument. For example, Rectangle.new(0.1, 0, 1, 1).x reads back about
  // 0.10000000149, the float nearest 0.1.
  rect->x = to_f32(x);            set_mirror(mrb, self, KEPT_SYMBOL("@x"),      mrb_float_value(mrb, rect->x));
  rect->y = to_f32(y);            set_mirror(mrb, self, KEPT_SYMBOL("@y"),      mrb_float_value(mrb, rect->y));
  rect->width = to_f32(width);    set_mirror(mrb, self, KEPT_SYMBOL("@width"),  mrb_float_value(mrb, rect->width));
  rect->height = to_f32(height);  set_mirror(mrb, self, KEPT_SYMBOL("@height"), mrb_float_value(mrb, rect->height));
  return finish_initialize(mrb, self, rect, &Rectangle_type);
}

static mrb_value
mrb_Rectangle_set_x(mrb_state *mrb, mrb_value self)
{
  // Each setter goes through the shared float_setter, naming the field and the mirror it
  // refreshes.
  return float_setter(mrb, self, &Rectangle_type, &Rectangle::x, KEPT_SYMBOL("@x"));
}

static mrb_value
mrb_Rectangle_set_y(mrb_state *mrb, mrb_value self)
{
  return float_setter(mrb, self, &Rectangle_type, &Rectangle::y, KEPT_SYMBOL("@y"));
}

static mrb_value
mrb_Rectangle_set_width(mrb_state *mrb, mrb_value self)
{
  return float_setter(mrb, self, &Rectangle_type, &Rectangle::width, KEPT_SYMBOL("@width"));
}

static mrb_value
mrb_Rectangle_set_height(mrb_state *mrb, mrb_value self)
{
  return float_setter(mrb, self, &Rectangle_type, &Rectangle::height, KEPT_SYMBOL("@height"));
}

// A point on an edge is inside, as check_collision_point_rec says.
static mrb_value
mrb_Rectangle_contains(mrb_state *mrb, mrb_value self)
{
  Vector2 *point;
  // The argument must be a Vector2 wrapped with Vector2_type. Unlike Vector2#+, any object that
  // merely answers x and y is not enough here.
  mrb_get_args(mrb, "d", &point, &Vector2_type);

  Rectangle *rect = (Rectangle *)mrb_data_get_ptr(mrb, self, &Rectangle_type);
  // Both values are passed to raylib by copy, so the test changes neither object.
  return bool_result(CheckCollisionPointRec(*point, *rect));
}

// Rectangles that only touch along an edge do not intersect, as check_collision_recs says.
static mrb_value
mrb_Rectangle_intersects(mrb_state *mrb, mrb_value self)
{
  Rectangle *other;
  mrb_get_args(mrb, "d", &other, &Rectangle_type);

  Rectangle *rect = (Rectangle *)mrb_data_get_ptr(mrb, self, &Rectangle_type);
  // The answer does not depend on which rectangle is the receiver, since the test compares both
  // spans the same way in each direction.
  return bool_result(CheckCollisionRecs(*rect, *other));
}

// The shared area as a new Rectangle, or nil when there is none (get_collision_rec answers a
// rectangle of zeros then).
static mrb_value
mrb_Rectangle_intersection(mrb_state *mrb, mrb_value self)
{
  Rectangle *other;
  mrb_get_args(mrb, "d", &other, &Rectangle_type);

  Rectangle *rect = (Rectangle *)mrb_data_get_ptr(mrb, self, &Rectangle_type);
  // Without this check, touching rectangles would give a zero-size result. For example, (0, 0, 10,
  // 10) and (10, 0, 5, 5) meet only at x = 10, so this answers nil.
  if (!CheckCollisionRecs(*rect, *other)) return mrb_nil_value();
  // Otherwise the overlap comes back as a new Rectangle: (0, 0, 10, 10) with (5, 5, 10, 10) gives
  // (5, 5, 5, 5).
  return wrap_result(mrb, GetCollisionRec(*rect, *other));
}

void
append_models_Rectangle(mrb_state *mrb)
{
  Rectangle_class = mrb_define_class(mrb, "Rectangle", mrb->object_class);
  MRB_SET_INSTANCE_TT(Rectangle_class, MRB_TT_DATA);

  mrb_define_method(mrb, Rectangle_class, "initialize", mrb_Rectangle_initialize, MRB_ARGS_REQ(4));
  mrb_define_method(mrb, Rectangle_class, "x=",         mrb_Rectangle_set_x,      MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Rectangle_class, "y=",         mrb_Rectangle_set_y,      MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Rectangle_class, "width=",     mrb_Rectangle_set_width,  MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Rectangle_class, "height=",    mrb_Rectangle_set_height, MRB_ARGS_REQ(1));

  // The collision methods are defined after rectangle.rb is loaded, so these native versions
  // replace any same-named methods that text defines.
  load_registration_text(mrb, rectangle_rb, "rectangle.rb");
  mrb_define_method(mrb, Rectangle_class, "contains?",    mrb_Rectangle_contains,     MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Rectangle_class, "intersects?",  mrb_Rectangle_intersects,   MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Rectangle_class, "intersection", mrb_Rectangle_intersection, MRB_ARGS_REQ(1));
}
