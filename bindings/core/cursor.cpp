// Kernel methods for the mouse cursor: visibility, locking and the on-screen flag.

#include "bindings/binding.hpp"

// Kernel methods that pass straight through to the game library's cursor calls. None takes
// arguments, so none parses anything before its one engine call. Each answers nil, or true or
// false for the two queries.
static mrb_value
mrb_show_cursor(mrb_state *mrb, mrb_value self)
{
  ShowCursor();
  return mrb_nil_value();
}

static mrb_value
mrb_hide_cursor(mrb_state *mrb, mrb_value self)
{
  HideCursor();
  return mrb_nil_value();
}

static mrb_value
mrb_is_cursor_hidden(mrb_state *mrb, mrb_value self)
{
  return bool_result(IsCursorHidden());
}

static mrb_value
mrb_enable_cursor(mrb_state *mrb, mrb_value self)
{
  EnableCursor();
  return mrb_nil_value();
}

static mrb_value
mrb_disable_cursor(mrb_state *mrb, mrb_value self)
{
  DisableCursor();
  return mrb_nil_value();
}

static mrb_value
mrb_is_cursor_on_screen(mrb_state *mrb, mrb_value self)
{
  return bool_result(IsCursorOnScreen());
}

void
append_core_cursor(mrb_state *mrb)
{
  // Every method is defined on the Kernel module, so a script calls them without a receiver from
  // any object.
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "show_cursor",          mrb_show_cursor,         MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "hide_cursor",          mrb_hide_cursor,         MRB_ARGS_NONE());
  // The two queries take predicate names ending in a question mark and answer true or false
  // through bool_result; the other four answer nil.
  mrb_define_method(mrb, k, "is_cursor_hidden?",    mrb_is_cursor_hidden,    MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "enable_cursor",        mrb_enable_cursor,       MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "disable_cursor",       mrb_disable_cursor,      MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "is_cursor_on_screen?", mrb_is_cursor_on_screen, MRB_ARGS_NONE());
}
