// Kernel methods for the frame bracket and the drawing modes (2D camera, scissor).
// Each method parses its arguments, makes one engine call and returns nil; end_drawing then
// runs the host's frame-boundary task, when it has one (frame_boundary.hpp).

#include "bindings/binding.hpp"
#include "bindings/frame_boundary.hpp"

static FrameBoundaryTask frame_boundary_task = nullptr;

void
set_frame_boundary_task(FrameBoundaryTask task)
{
  frame_boundary_task = task;
}

static mrb_value
mrb_clear_background(mrb_state *mrb, mrb_value self)
{
  Color *colour;
  mrb_get_args(mrb, "d", &colour, &Colour_type);

  ClearBackground(*colour);
  return mrb_nil_value();
}

static mrb_value
mrb_begin_drawing(mrb_state *mrb, mrb_value self)
{
  BeginDrawing();
  return mrb_nil_value();
}

static mrb_value
mrb_end_drawing(mrb_state *mrb, mrb_value self)
{
  EndDrawing();
  if (frame_boundary_task) frame_boundary_task(mrb);
  return mrb_nil_value();
}

// The camera is copied at the call: changing the object later does not change the mode.
static mrb_value
mrb_begin_mode2D(mrb_state *mrb, mrb_value self)
{
  Camera2D *camera;
  mrb_get_args(mrb, "d", &camera, &Camera2D_type);

  BeginMode2D(*camera);
  return mrb_nil_value();
}

static mrb_value
mrb_end_mode2D(mrb_state *mrb, mrb_value self)
{
  EndMode2D();
  return mrb_nil_value();
}

static mrb_value
mrb_begin_scissor_mode(mrb_state *mrb, mrb_value self)
{
  mrb_int x, y, width, height;
  mrb_get_args(mrb, "iiii", &x, &y, &width, &height);

  BeginScissorMode(to_i32(x), to_i32(y), to_i32(width), to_i32(height));
  return mrb_nil_value();
}

static mrb_value
mrb_end_scissor_mode(mrb_state *mrb, mrb_value self)
{
  EndScissorMode();
  return mrb_nil_value();
}

void
append_core_drawing(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "clear_background",   mrb_clear_background,   MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "begin_drawing",      mrb_begin_drawing,      MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "end_drawing",        mrb_end_drawing,        MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "begin_mode2D",       mrb_begin_mode2D,       MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "end_mode2D",         mrb_end_mode2D,         MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "begin_scissor_mode", mrb_begin_scissor_mode, MRB_ARGS_REQ(4));
  mrb_define_method(mrb, k, "end_scissor_mode",   mrb_end_scissor_mode,   MRB_ARGS_NONE());
}
