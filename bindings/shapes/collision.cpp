// Kernel method testing a point against a rectangle (all four edges count as inside).

#include "bindings/binding.hpp"

static mrb_value
mrb_check_collision_point_rec(mrb_state *mrb, mrb_value self)
{
  Vector2 *point;
  Rectangle *rectangle;
  mrb_get_args(mrb, "dd", &point, &Vector2_type, &rectangle, &Rectangle_type);

  return bool_result(CheckCollisionPointRec(*point, *rectangle));
}

void
append_shapes_collision(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "check_collision_point_rec", mrb_check_collision_point_rec, MRB_ARGS_REQ(2));
}
