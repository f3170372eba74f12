// Kernel methods for gamepads, and the GAMEPAD_* constants (gamepad.rb).

#include "bindings/binding.hpp"
#include "bindings/core/gamepad_rb.h"

// Kernel methods for gamepad state. Each parses its Integer arguments into plain locals, narrows
// them with to_i32, makes one game-library call and converts the answer with the matching result
// helper. Parsing comes first, so a bad argument raises before the library is touched and while no
// C++ object is alive. After defining the methods, append_core_input_gamepad runs the embedded
// constant text.
static mrb_value
mrb_is_gamepad_available(mrb_state *mrb, mrb_value self)
{
  mrb_int gamepad;
  mrb_get_args(mrb, "i", &gamepad);

  // to_i32 keeps the low 32 bits, so a gamepad index of 4294967297 reaches the library as 1 rather
  // than raising.
  return bool_result(IsGamepadAvailable(to_i32(gamepad)));
}

static mrb_value
mrb_get_gamepad_name(mrb_state *mrb, mrb_value self)
{
  mrb_int gamepad;
  mrb_get_args(mrb, "i", &gamepad);

  // A null name from the library becomes an empty String, so this never answers nil.
  return string_result(mrb, GetGamepadName(to_i32(gamepad)));
}

static mrb_value
mrb_is_gamepad_button_pressed(mrb_state *mrb, mrb_value self)
{
  mrb_int gamepad, button;
  mrb_get_args(mrb, "ii", &gamepad, &button);

  return bool_result(IsGamepadButtonPressed(to_i32(gamepad), to_i32(button)));
}

static mrb_value
mrb_is_gamepad_button_down(mrb_state *mrb, mrb_value self)
{
  mrb_int gamepad, button;
  mrb_get_args(mrb, "ii", &gamepad, &button);

  return bool_result(IsGamepadButtonDown(to_i32(gamepad), to_i32(button)));
}

static mrb_value
mrb_is_gamepad_button_released(mrb_state *mrb, mrb_value self)
{
  mrb_int gamepad, button;
  mrb_get_args(mrb, "ii", &gamepad, &button);

  return bool_result(IsGamepadButtonReleased(to_i32(gamepad), to_i32(button)));
}

static mrb_value
mrb_is_gamepad_button_up(mrb_state *mrb, mrb_value self)
{
  mrb_int gamepad, button;
  mrb_get_args(mrb, "ii", &gamepad, &button);

  return bool_result(IsGamepadButtonUp(to_i32(gamepad), to_i32(button)));
}

static mrb_value
mrb_get_gamepad_button_pressed(mrb_state *mrb, mrb_value self)
{
  // Takes no arguments; the library's int answer becomes an Integer unchanged.
  return int_result(mrb, GetGamepadButtonPressed());
}

static mrb_value
mrb_get_gamepad_axis_count(mrb_state *mrb, mrb_value self)
{
  mrb_int gamepad;
  mrb_get_args(mrb, "i", &gamepad);

  return int_result(mrb, GetGamepadAxisCount(to_i32(gamepad)));
}

static mrb_value
mrb_get_gamepad_axis_movement(mrb_state *mrb, mrb_value self)
{
  mrb_int gamepad, axis;
  mrb_get_args(mrb, "ii", &gamepad, &axis);

  // The library's single-precision movement is widened to a double Float, which holds the float's
  // value exactly.
  return float_result(mrb, GetGamepadAxisMovement(to_i32(gamepad), to_i32(axis)));
}

static mrb_value
mrb_set_gamepad_mappings(mrb_state *mrb, mrb_value self)
{
  const char *mappings;
  mrb_get_args(mrb, "z", &mappings);

  // The mappings are passed as the NUL-terminated C string that "z" gives, and the library's int
  // answer is returned as given.
  return int_result(mrb, SetGamepadMappings(mappings));
}

void
append_core_input_gamepad(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "is_gamepad_available?",       mrb_is_gamepad_available,       MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "get_gamepad_name",            mrb_get_gamepad_name,           MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "is_gamepad_button_pressed?",  mrb_is_gamepad_button_pressed,  MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "is_gamepad_button_down?",     mrb_is_gamepad_button_down,     MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "is_gamepad_button_released?", mrb_is_gamepad_button_released, MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "is_gamepad_button_up?",       mrb_is_gamepad_button_up,       MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "get_gamepad_button_pressed",  mrb_get_gamepad_button_pressed, MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "get_gamepad_axis_count",      mrb_get_gamepad_axis_count,     MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "get_gamepad_axis_movement",   mrb_get_gamepad_axis_movement,  MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "set_gamepad_mappings",        mrb_set_gamepad_mappings,       MRB_ARGS_REQ(1));

  // Runs the embedded gamepad.rb text, which holds the GAMEPAD_* constants, once the methods above
  // are defined.
  load_registration_text(mrb, gamepad_rb, "gamepad.rb");
}
