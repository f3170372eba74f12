// Kernel methods for the mouse, and the MOUSE_* and MOUSE_CURSOR_* constants (mouse.rb).

#include "bindings/binding.hpp"
#include "bindings/core/mouse_rb.h"

// The button is one of the MOUSE_* constants from mouse.rb; mrb_get_args with "i" raises unless
// the argument converts to an Integer, and to_i32 brings it to the int the engine takes.
static mrb_value
mrb_is_mouse_button_pressed(mrb_state *mrb, mrb_value self)
{
  mrb_int button;
  mrb_get_args(mrb, "i", &button);

  // True only on the frame the button went down; is_mouse_button_down? stays true for as long as
  // it is held.
  return bool_result(IsMouseButtonPressed(to_i32(button)));
}

static mrb_value
mrb_is_mouse_button_down(mrb_state *mrb, mrb_value self)
{
  mrb_int button;
  mrb_get_args(mrb, "i", &button);

  // True on every frame the button is held, including the first one, which
  // is_mouse_button_pressed? also reports.
  return bool_result(IsMouseButtonDown(to_i32(button)));
}

static mrb_value
mrb_is_mouse_button_released(mrb_state *mrb, mrb_value self)
{
  mrb_int button;
  mrb_get_args(mrb, "i", &button);

  // True only on the frame the button was let go, the counterpart of is_mouse_button_pressed?.
  return bool_result(IsMouseButtonReleased(to_i32(button)));
}

static mrb_value
mrb_is_mouse_button_up(mrb_state *mrb, mrb_value self)
{
  mrb_int button;
  mrb_get_args(mrb, "i", &button);

  // True on every frame the button is not held, so for a given button exactly one of down and up
  // holds at a time.
  return bool_result(IsMouseButtonUp(to_i32(button)));
}

static mrb_value
mrb_get_mouse_x(mrb_state *mrb, mrb_value self)
{
  // The engine applies the offset and scale set below before answering, so this is not always the
  // raw window coordinate.
  return int_result(mrb, GetMouseX());
}

static mrb_value
mrb_get_mouse_y(mrb_state *mrb, mrb_value self)
{
  return int_result(mrb, GetMouseY());
}

static mrb_value
mrb_get_mouse_position(mrb_state *mrb, mrb_value self)
{
  // Answers a new Vector2 after offset and scale: for example a raw x of 100 with offset -20 and
  // scale 0.5 gives (100 - 20) * 0.5 = 40.
  return wrap_result(mrb, GetMousePosition());
}

static mrb_value
mrb_set_mouse_position(mrb_state *mrb, mrb_value self)
{
  mrb_int x, y;
  mrb_get_args(mrb, "ii", &x, &y);

  // Moves the pointer itself, in window coordinates, before any offset or scale.
  SetMousePosition(to_i32(x), to_i32(y));
  return mrb_nil_value();
}

static mrb_value
mrb_set_mouse_offset(mrb_state *mrb, mrb_value self)
{
  mrb_int x, y;
  mrb_get_args(mrb, "ii", &x, &y);

  SetMouseOffset(to_i32(x), to_i32(y));
  return mrb_nil_value();
}

static mrb_value
mrb_set_mouse_scale(mrb_state *mrb, mrb_value self)
{
  mrb_float x, y;
  mrb_get_args(mrb, "ff", &x, &y);

  // The offset is added first and the scale multiplies the sum, as in the get_mouse_position
  // example; to_f32 turns Ruby's Float into the float the engine takes.
  SetMouseScale(to_f32(x), to_f32(y));
  return mrb_nil_value();
}

static mrb_value
mrb_get_mouse_wheel_move(mrb_state *mrb, mrb_value self)
{
  // A Float, not an Integer: the wheel movement for the current frame, zero when the wheel did not
  // move.
  return float_result(mrb, GetMouseWheelMove());
}

static mrb_value
mrb_set_mouse_cursor(mrb_state *mrb, mrb_value self)
{
  mrb_int cursor;
  mrb_get_args(mrb, "i", &cursor);

  // Expects one of the MOUSE_CURSOR_* constants from mouse.rb.
  SetMouseCursor(to_i32(cursor));
  return mrb_nil_value();
}

void
append_core_input_mouse(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "is_mouse_button_pressed?",  mrb_is_mouse_button_pressed,  MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "is_mouse_button_down?",     mrb_is_mouse_button_down,     MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "is_mouse_button_released?", mrb_is_mouse_button_released, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "is_mouse_button_up?",       mrb_is_mouse_button_up,       MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "get_mouse_x",               mrb_get_mouse_x,              MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "get_mouse_y",               mrb_get_mouse_y,              MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "get_mouse_position",        mrb_get_mouse_position,       MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "set_mouse_position",        mrb_set_mouse_position,       MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "set_mouse_offset",          mrb_set_mouse_offset,         MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "set_mouse_scale",           mrb_set_mouse_scale,          MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "get_mouse_wheel_move",      mrb_get_mouse_wheel_move,     MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "set_mouse_cursor",          mrb_set_mouse_cursor,         MRB_ARGS_REQ(1));

  // Loaded last, once every native method exists, so the Ruby text may call or redefine them.
  load_registration_text(mrb, mouse_rb, "mouse.rb");
}
