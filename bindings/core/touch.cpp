// Kernel method for touch points (the mouse stands in for the first one).

#include "bindings/binding.hpp"

static mrb_value
mrb_get_touch_position(mrb_state *mrb, mrb_value self)
{
  mrb_int index;
  mrb_get_args(mrb, "i", &index);

  return wrap_result(mrb, GetTouchPosition(to_i32(index)));
}

void
append_core_input_touch(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "get_touch_position", mrb_get_touch_position, MRB_ARGS_REQ(1));
}
