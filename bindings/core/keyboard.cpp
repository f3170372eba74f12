// Kernel methods for the keyboard and the KEY_* constants (keyboard.rb).

#include "bindings/binding.hpp"
#include "bindings/core/keyboard_rb.h"

// Kernel methods for keyboard state. Each parses at most one key Integer, narrows it with to_i32
// and answers the library's result, with the four predicates answering true or false. The KEY_*
// constants come from the embedded keyboard.rb text, which runs at registration.
static mrb_value
mrb_is_key_pressed(mrb_state *mrb, mrb_value self)
{
  mrb_int key;
  mrb_get_args(mrb, "i", &key);

  // The key goes in as its low 32 bits, so a value wider than 32 bits wraps instead of raising.
  return bool_result(IsKeyPressed(to_i32(key)));
}

static mrb_value
mrb_is_key_down(mrb_state *mrb, mrb_value self)
{
  mrb_int key;
  mrb_get_args(mrb, "i", &key);

  return bool_result(IsKeyDown(to_i32(key)));
}

static mrb_value
mrb_is_key_released(mrb_state *mrb, mrb_value self)
{
  mrb_int key;
  mrb_get_args(mrb, "i", &key);

  return bool_result(IsKeyReleased(to_i32(key)));
}

static mrb_value
mrb_is_key_up(mrb_state *mrb, mrb_value self)
{
  mrb_int key;
  mrb_get_args(mrb, "i", &key);

  return bool_result(IsKeyUp(to_i32(key)));
}

static mrb_value
mrb_set_exit_key(mrb_state *mrb, mrb_value self)
{
  mrb_int key;
  mrb_get_args(mrb, "i", &key);

  // Only sets the library's exit key and answers nil; nothing is kept on the script side.
  SetExitKey(to_i32(key));
  return mrb_nil_value();
}

static mrb_value
mrb_get_key_pressed(mrb_state *mrb, mrb_value self)
{
  return int_result(mrb, GetKeyPressed());
}

static mrb_value
mrb_get_char_pressed(mrb_state *mrb, mrb_value self)
{
  // Takes no arguments and answers the library's int for this call unchanged, as an Integer.
  return int_result(mrb, GetCharPressed());
}

void
append_core_input_keyboard(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "is_key_pressed?",  mrb_is_key_pressed,  MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "is_key_down?",     mrb_is_key_down,     MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "is_key_released?", mrb_is_key_released, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "is_key_up?",       mrb_is_key_up,       MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "set_exit_key",     mrb_set_exit_key,    MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "get_key_pressed",  mrb_get_key_pressed, MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "get_char_pressed", mrb_get_char_pressed, MRB_ARGS_NONE());

  // Runs the embedded keyboard.rb text after the seven methods above are defined.
  load_registration_text(mrb, keyboard_rb, "keyboard.rb");
}
