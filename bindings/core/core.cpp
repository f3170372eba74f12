// The core area: window, frame, timing, input, cursor, files, screen space and miscellany.

#include "bindings/registration.hpp"

void
append_core(mrb_state *mrb)
{
  append_core_cursor(mrb);
  append_core_drawing(mrb);
  append_core_files(mrb);
  append_core_file_helpers(mrb);
  append_core_gestures(mrb);
  append_core_input(mrb);
  append_core_misc(mrb);
  append_core_screen_space(mrb);
  append_core_timing(mrb);
  append_core_window(mrb);
}

void
append_core_input(mrb_state *mrb)
{
  append_core_input_gamepad(mrb);
  append_core_input_keyboard(mrb);
  append_core_input_mouse(mrb);
  append_core_input_touch(mrb);
}
