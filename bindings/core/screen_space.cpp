// Kernel methods converting points between world and screen space under a 2D camera.
// Each answers a new Vector2.

#include "bindings/binding.hpp"

static mrb_value
mrb_get_world_to_screen2D(mrb_state *mrb, mrb_value self)
{
  Vector2 *position;
  Camera2D *camera;
  mrb_get_args(mrb, "dd", &position, &Vector2_type, &camera, &Camera2D_type);

  return wrap_result(mrb, GetWorldToScreen2D(*position, *camera));
}

static mrb_value
mrb_get_screen_to_world2D(mrb_state *mrb, mrb_value self)
{
  Vector2 *position;
  Camera2D *camera;
  mrb_get_args(mrb, "dd", &position, &Vector2_type, &camera, &Camera2D_type);

  return wrap_result(mrb, GetScreenToWorld2D(*position, *camera));
}

void
append_core_screen_space(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "get_world_to_screen2D", mrb_get_world_to_screen2D, MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "get_screen_to_world2D", mrb_get_screen_to_world2D, MRB_ARGS_REQ(2));
}
