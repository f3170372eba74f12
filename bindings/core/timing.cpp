// Kernel methods for the frame-rate target and the clocks.

#include "bindings/binding.hpp"

static mrb_value
mrb_set_target_fps(mrb_state *mrb, mrb_value self)
{
  mrb_int fps;
  mrb_get_args(mrb, "i", &fps);

  // The engine waits at the end of each frame to hold this rate; a value below one leaves frames
  // unthrottled.
  SetTargetFPS(to_i32(fps));
  return mrb_nil_value();
}

static mrb_value
mrb_get_fps(mrb_state *mrb, mrb_value self)
{
  return int_result(mrb, GetFPS());
}

static mrb_value
mrb_get_frame_time(mrb_state *mrb, mrb_value self)
{
  // Seconds taken by the last frame, as a Float; multiplying speeds by it keeps motion independent
  // of the frame rate.
  return float_result(mrb, GetFrameTime());
}

static mrb_value
mrb_get_time(mrb_state *mrb, mrb_value self)
{
  // Seconds since the window was initialised, as a Float.
  return float_result(mrb, GetTime());
}

void
append_core_timing(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "set_target_fps", mrb_set_target_fps, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "get_fps",        mrb_get_fps,        MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "get_frame_time", mrb_get_frame_time, MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "get_time",       mrb_get_time,       MRB_ARGS_NONE());
}
