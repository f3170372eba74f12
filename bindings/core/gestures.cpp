// Kernel methods for the gesture detector, and the GESTURE_* constants (gestures.rb).

#include "bindings/binding.hpp"
#include "bindings/core/gestures_rb.h"

// Kernel methods for the gesture detector, plus the embedded gestures.rb constants. The flags pass
// through to_u32, which keeps the low 32 bits, so -1 reaches the library as 4294967295 with every
// bit set.
static mrb_value
mrb_set_gestures_enabled(mrb_state *mrb, mrb_value self)
{
  mrb_int flags;
  mrb_get_args(mrb, "i", &flags);

  SetGesturesEnabled(to_u32(flags));
  return mrb_nil_value();
}

static mrb_value
mrb_get_gesture_detected(mrb_state *mrb, mrb_value self)
{
  return int_result(mrb, GetGestureDetected());
}

void
append_core_gestures(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "set_gestures_enabled", mrb_set_gestures_enabled, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "get_gesture_detected", mrb_get_gesture_detected, MRB_ARGS_NONE());

  // Runs the GESTURE_* constant text after both methods exist.
  load_registration_text(mrb, gestures_rb, "gestures.rb");
}
