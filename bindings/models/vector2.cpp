// Vector2: native storage, initialize and setters.
// Readers, scale, length, to_h, to_a and inspect are in vector2.rb; the operators and the rest
// of the maths (==, +, -, *, /, dot, normalize...) are in vector2_maths.cpp.

#include "bindings/binding.hpp"
#include "bindings/models/vector2_rb.h"

// The Ruby class. vector2_maths.cpp compares objects against it to pick its fast path for plain
// Vector2 operands.
struct RClass *Vector2_class;
// The type that mrb_get_args checks with "d" for a Vector2 argument, as Rectangle#contains? and
// the maths methods do.
const struct mrb_data_type Vector2_type = { "Vector2", free_vector };

void
free_vector(mrb_state *mrb, void *pointer)
{
  free_klass(mrb, pointer, "Vector2");
}

void
setup_Vector2(mrb_state *mrb, mrb_value self, Vector2 *vector, mrb_float x, mrb_float y)
{
  // Each component is stored as a float and mirrored from the stored field, so Vector2.new(0.1,
  // 0).x reads back about 0.10000000149, the value the drawing code sees.
  vector->x = to_f32(x);  set_mirror(mrb, self, KEPT_SYMBOL("@x"), mrb_float_value(mrb, vector->x));
  vector->y = to_f32(y);  set_mirror(mrb, self, KEPT_SYMBOL("@y"), mrb_float_value(mrb, vector->y));
}

static mrb_value
mrb_Vector2_initialize(mrb_state *mrb, mrb_value self)
{
  mrb_float x, y;
  // Both arguments are taken as Floats, so integer arguments such as Vector2.new(3, 4) are
  // accepted too.
  mrb_get_args(mrb, "ff", &x, &y);

  Vector2 *vector = (Vector2 *)begin_initialize(mrb, self, sizeof(Vector2));
  setup_Vector2(mrb, self, vector, x, y);
  return finish_initialize(mrb, self, vector, &Vector2_type);
}

static mrb_value
mrb_Vector2_set_x(mrb_state *mrb, mrb_value self)
{
  // Each setter goes through the shared float_setter, naming the field and its mirror.
  return float_setter(mrb, self, &Vector2_type, &Vector2::x, KEPT_SYMBOL("@x"));
}

static mrb_value
mrb_Vector2_set_y(mrb_state *mrb, mrb_value self)
{
  return float_setter(mrb, self, &Vector2_type, &Vector2::y, KEPT_SYMBOL("@y"));
}

void
append_models_Vector2(mrb_state *mrb)
{
  Vector2_class = mrb_define_class(mrb, "Vector2", mrb->object_class);
  MRB_SET_INSTANCE_TT(Vector2_class, MRB_TT_DATA);

  mrb_define_method(mrb, Vector2_class, "initialize", mrb_Vector2_initialize, MRB_ARGS_REQ(2));
  mrb_define_method(mrb, Vector2_class, "x=",         mrb_Vector2_set_x,      MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Vector2_class, "y=",         mrb_Vector2_set_y,      MRB_ARGS_REQ(1));

  // vector2.rb is loaded before the maths methods are defined, so the native operators replace any
  // same-named methods the text defines.
  load_registration_text(mrb, vector2_rb, "vector2.rb");
  append_models_Vector2_maths(mrb);
}
