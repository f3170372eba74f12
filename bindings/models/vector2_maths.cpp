// Vector2 maths: the operators and methods that make `pos + vel * dt` read as it should.
// Native because they run in game loops: a result built here skips Vector2.new and the readers,
// so each operator of `pos + vel * dt` is one native call.
//
// `+`, `-` (also named `difference`) and `==` work on the readers' values, the mirrors, and take
// any operand that answers x and y (a Rectangle, a duck-typed point), as a Ruby definition through
// `x` and `y` would: an operand without them raises NoMethodError.
//
// The others read the stored single-precision fields (as drawing does), compute in double and
// answer a new Vector2 (fields rounded to single precision) or a Float. Their operand is a
// Vector2; `*` and `/` also take a number. Angles are degrees, as everywhere in the library:
// `angle` is the direction from this point to the other, 0 to 360, and `rotate` turns by
// degrees. A zero vector normalises to (0, 0), where dividing by its length would give NaN.
// Division by zero follows Float: Infinity or NaN.
//
// `scale`, `length`, `to_h` and `to_a` stay in vector2.rb.

#include <cmath>
#include <cstring>

#include "bindings/binding.hpp"

static const double DEGREES_PER_RADIAN = 180.0 / M_PI;

static Vector2
vector_of(mrb_state *mrb, mrb_value self)
{
  return *(Vector2 *)mrb_data_get_ptr(mrb, self, &Vector2_type);
}

static mrb_value
vector_result(mrb_state *mrb, double x, double y)
{
  return wrap_result(mrb, Vector2{ to_f32(x), to_f32(y) });
}

//----------------------------------------------------------------------------------
// +, - and ==: the readers' values, for any operand that answers x and y
//----------------------------------------------------------------------------------

// The mirrors' names, kept between calls (binding.hpp)
static KeptSymbol x_mirror = { "@x", 2, 0 };
static KeptSymbol y_mirror = { "@y", 2, 0 };

// The readers' values of a plain Vector2 (not a subclass, no singleton methods, whose readers
// could answer something else) whose mirrors are Floats, as they are unless a script set them.
// False for anything else: the caller then calls the readers.
static bool
mirrors_of(mrb_state *mrb, mrb_value object, mrb_value *x, mrb_value *y)
{
  if (mrb_class(mrb, object) != Vector2_class) return false;
  *x = mrb_iv_get(mrb, object, kept_symbol(mrb, x_mirror));
  *y = mrb_iv_get(mrb, object, kept_symbol(mrb, y_mirror));
  return mrb_float_p(*x) && mrb_float_p(*y);
}

// A Float as the interpreter keeps it (word boxing drops its two lowest mantissa bits), so a sum
// rounds to single precision exactly as one computed by a script and passed to Vector2.new.
static double
as_kept(mrb_state *mrb, double value)
{
  return mrb_float(mrb_float_value(mrb, value));
}

// self.READER OP other.READER, for an operand that is not a plain Vector2: the readers and the
// operator called in that order, as the Ruby expression would (an operand without the reader
// raises NoMethodError). == is the operator's: the same value is equal without a call, so a
// NaN equals itself.
static mrb_value
through_readers(mrb_state *mrb, mrb_value self, mrb_value other, const char *reader, const char *op)
{
  mrb_value mine = mrb_funcall(mrb, self, reader, 0);
  mrb_value theirs = mrb_funcall(mrb, other, reader, 0);
  if (op[0] == '=' && mrb_obj_eq(mrb, mine, theirs)) return mrb_true_value();
  return mrb_funcall(mrb, mine, op, 1, theirs);
}

// Two Floats compared as the interpreter's == compares them: the same value (so a NaN equals
// itself) or numerically equal.
static bool
same_float(mrb_state *mrb, mrb_value a, mrb_value b)
{
  return mrb_obj_eq(mrb, a, b) || mrb_float(a) == mrb_float(b);
}

// self + other or self - other (`op` is "+" or "-"): Vector2.new(self.x OP other.x, self.y OP other.y)
static mrb_value
add_or_subtract(mrb_state *mrb, mrb_value self, mrb_value other, const char *op)
{
  mrb_value x, y, other_x, other_y;
  if (mirrors_of(mrb, self, &x, &y) && mirrors_of(mrb, other, &other_x, &other_y)) {
    double sign = *op == '-' ? -1.0 : 1.0;   // x - y is exactly x + -y
    return vector_result(mrb, as_kept(mrb, mrb_float(x) + sign * mrb_float(other_x)),
                              as_kept(mrb, mrb_float(y) + sign * mrb_float(other_y)));
  }
  mrb_value result_x = through_readers(mrb, self, other, "x", op);
  mrb_value result_y = through_readers(mrb, self, other, "y", op);
  return mrb_funcall(mrb, mrb_obj_value(Vector2_class), "new", 2, result_x, result_y);
}

static mrb_value
mrb_Vector2_add(mrb_state *mrb, mrb_value self)
{
  mrb_value other;
  mrb_get_args(mrb, "o", &other);

  return add_or_subtract(mrb, self, other, "+");
}

static mrb_value
mrb_Vector2_subtract(mrb_state *mrb, mrb_value self)
{
  mrb_value other;
  mrb_get_args(mrb, "o", &other);

  return add_or_subtract(mrb, self, other, "-");
}

// self.x == other.x && self.y == other.y: the mirrors compared, so a vector whose setter kept
// a double differs from one holding the same single-precision value.
static mrb_value
mrb_Vector2_equal(mrb_state *mrb, mrb_value self)
{
  mrb_value other;
  mrb_get_args(mrb, "o", &other);

  mrb_value x, y, other_x, other_y;
  if (mirrors_of(mrb, self, &x, &y) && mirrors_of(mrb, other, &other_x, &other_y)) {
    return bool_result(same_float(mrb, x, other_x) && same_float(mrb, y, other_y));
  }
  mrb_value same_x = through_readers(mrb, self, other, "x", "==");
  if (!mrb_test(same_x)) return same_x;
  return through_readers(mrb, self, other, "y", "==");
}

//----------------------------------------------------------------------------------
// *, / and the rest: the stored fields
//----------------------------------------------------------------------------------

// The operand of * and /: a Vector2 acts component by component, a number on both components.
static Vector2
factor_of(mrb_state *mrb, mrb_value operand)
{
  if (mrb_data_p(operand)) return vector_of(mrb, operand);
  float f = to_f32(mrb_as_float(mrb, operand));
  return Vector2{ f, f };
}

static mrb_value
mrb_Vector2_multiply(mrb_state *mrb, mrb_value self)
{
  mrb_value operand;
  mrb_get_args(mrb, "o", &operand);

  Vector2 v = vector_of(mrb, self), f = factor_of(mrb, operand);
  return vector_result(mrb, (double)v.x * f.x, (double)v.y * f.y);
}

static mrb_value
mrb_Vector2_divide(mrb_state *mrb, mrb_value self)
{
  mrb_value operand;
  mrb_get_args(mrb, "o", &operand);

  Vector2 v = vector_of(mrb, self), f = factor_of(mrb, operand);
  return vector_result(mrb, (double)v.x / f.x, (double)v.y / f.y);
}

static mrb_value
mrb_Vector2_negate(mrb_state *mrb, mrb_value self)
{
  Vector2 v = vector_of(mrb, self);
  return vector_result(mrb, -v.x, -v.y);
}

static mrb_value
mrb_Vector2_dot(mrb_state *mrb, mrb_value self)
{
  Vector2 *other;
  mrb_get_args(mrb, "d", &other, &Vector2_type);

  Vector2 v = vector_of(mrb, self);
  return float_result(mrb, (double)v.x * other->x + (double)v.y * other->y);
}

// The z of the 3D cross product: positive when `other` lies clockwise on screen (y grows down).
static mrb_value
mrb_Vector2_cross(mrb_state *mrb, mrb_value self)
{
  Vector2 *other;
  mrb_get_args(mrb, "d", &other, &Vector2_type);

  Vector2 v = vector_of(mrb, self);
  return float_result(mrb, (double)v.x * other->y - (double)v.y * other->x);
}

static mrb_value
mrb_Vector2_length_sqr(mrb_state *mrb, mrb_value self)
{
  Vector2 v = vector_of(mrb, self);
  return float_result(mrb, (double)v.x * v.x + (double)v.y * v.y);
}

static mrb_value
mrb_Vector2_normalize(mrb_state *mrb, mrb_value self)
{
  Vector2 v = vector_of(mrb, self);
  double length = std::hypot((double)v.x, (double)v.y);
  if (length == 0.0) return vector_result(mrb, 0.0, 0.0);
  return vector_result(mrb, v.x / length, v.y / length);
}

static mrb_value
mrb_Vector2_distance(mrb_state *mrb, mrb_value self)
{
  Vector2 *other;
  mrb_get_args(mrb, "d", &other, &Vector2_type);

  Vector2 v = vector_of(mrb, self);
  return float_result(mrb, std::hypot((double)other->x - v.x, (double)other->y - v.y));
}

static mrb_value
mrb_Vector2_angle(mrb_state *mrb, mrb_value self)
{
  Vector2 *other;
  mrb_get_args(mrb, "d", &other, &Vector2_type);

  Vector2 v = vector_of(mrb, self);
  double degrees = std::atan2((double)other->y - v.y, (double)other->x - v.x) * DEGREES_PER_RADIAN;
  return float_result(mrb, degrees < 0.0 ? degrees + 360.0 : degrees);
}

static mrb_value
mrb_Vector2_rotate(mrb_state *mrb, mrb_value self)
{
  mrb_float degrees;
  mrb_get_args(mrb, "f", &degrees);

  Vector2 v = vector_of(mrb, self);
  double radians = degrees / DEGREES_PER_RADIAN;
  double c = std::cos(radians), s = std::sin(radians);
  return vector_result(mrb, v.x * c - v.y * s, v.x * s + v.y * c);
}

static mrb_value
mrb_Vector2_lerp(mrb_state *mrb, mrb_value self)
{
  Vector2 *other;
  mrb_float amount;
  mrb_get_args(mrb, "df", &other, &Vector2_type, &amount);

  Vector2 v = vector_of(mrb, self);
  return vector_result(mrb, v.x + amount * ((double)other->x - v.x),
                            v.y + amount * ((double)other->y - v.y));
}

// Steps at most `max_distance` towards the target and lands on it when it is that close.
// A negative distance moves away from the target.
static mrb_value
mrb_Vector2_move_towards(mrb_state *mrb, mrb_value self)
{
  Vector2 *target;
  mrb_float max_distance;
  mrb_get_args(mrb, "df", &target, &Vector2_type, &max_distance);

  Vector2 v = vector_of(mrb, self);
  double dx = (double)target->x - v.x, dy = (double)target->y - v.y;
  double distance = std::hypot(dx, dy);
  if (distance == 0.0 || (max_distance >= 0 && distance <= max_distance)) {
    return vector_result(mrb, target->x, target->y);
  }
  return vector_result(mrb, v.x + dx / distance * max_distance, v.y + dy / distance * max_distance);
}

void
append_models_Vector2_maths(mrb_state *mrb)
{
  mrb_define_method(mrb, Vector2_class, "==",           mrb_Vector2_equal,        MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Vector2_class, "+",            mrb_Vector2_add,          MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Vector2_class, "-",            mrb_Vector2_subtract,     MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Vector2_class, "difference",   mrb_Vector2_subtract,     MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Vector2_class, "*",            mrb_Vector2_multiply,     MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Vector2_class, "/",            mrb_Vector2_divide,       MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Vector2_class, "-@",           mrb_Vector2_negate,       MRB_ARGS_NONE());
  mrb_define_method(mrb, Vector2_class, "dot",          mrb_Vector2_dot,          MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Vector2_class, "cross",        mrb_Vector2_cross,        MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Vector2_class, "length_sqr",   mrb_Vector2_length_sqr,   MRB_ARGS_NONE());
  mrb_define_method(mrb, Vector2_class, "normalize",    mrb_Vector2_normalize,    MRB_ARGS_NONE());
  mrb_define_method(mrb, Vector2_class, "distance",     mrb_Vector2_distance,     MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Vector2_class, "angle",        mrb_Vector2_angle,        MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Vector2_class, "rotate",       mrb_Vector2_rotate,       MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Vector2_class, "lerp",         mrb_Vector2_lerp,         MRB_ARGS_REQ(2));
  mrb_define_method(mrb, Vector2_class, "move_towards", mrb_Vector2_move_towards, MRB_ARGS_REQ(2));
}
