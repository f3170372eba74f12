// Kernel methods for screenshots, configuration flags, the trace level, URLs, the clipboard and
// random values, and the LOG_* constants (misc.rb).

#include "bindings/binding.hpp"
#include "bindings/core/misc_rb.h"

#include <cstring>

// The longest screenshot name the library takes is 511 bytes (it holds names in 512-byte
// buffers); a longer one is refused here, before anything is read or written.
static const size_t MAX_FILE_NAME = 511;

static mrb_value
mrb_take_screenshot(mrb_state *mrb, mrb_value self)
{
  const char *file_name;
  mrb_get_args(mrb, "z", &file_name);
  if (strlen(file_name) > MAX_FILE_NAME) {
    mrb_raisef(mrb, E_ARGUMENT_ERROR, "file name too long (%i bytes, at most %i)",
               (mrb_int)strlen(file_name), (mrb_int)MAX_FILE_NAME);
  }

  TakeScreenshot(file_name);
  return mrb_nil_value();
}

static mrb_value
mrb_set_config_flags(mrb_state *mrb, mrb_value self)
{
  mrb_int flags;
  mrb_get_args(mrb, "i", &flags);

  SetConfigFlags(to_u32(flags));
  return mrb_nil_value();
}

static mrb_value
mrb_set_trace_log_level(mrb_state *mrb, mrb_value self)
{
  mrb_int level;
  mrb_get_args(mrb, "i", &level);

  SetTraceLogLevel(to_i32(level));
  return mrb_nil_value();
}

static mrb_value
mrb_open_url(mrb_state *mrb, mrb_value self)
{
  const char *url;
  mrb_get_args(mrb, "z", &url);

  OpenURL(url);
  return mrb_nil_value();
}

static mrb_value
mrb_set_clipboard_text(mrb_state *mrb, mrb_value self)
{
  const char *text;
  mrb_get_args(mrb, "z", &text);

  SetClipboardText(text);
  return mrb_nil_value();
}

static mrb_value
mrb_get_clipboard_text(mrb_state *mrb, mrb_value self)
{
  return string_result(mrb, GetClipboardText());
}

// Between min and max, both included; the two may come in either order
static mrb_value
mrb_get_random_value(mrb_state *mrb, mrb_value self)
{
  mrb_int min, max;
  mrb_get_args(mrb, "ii", &min, &max);

  return int_result(mrb, GetRandomValue(to_i32(min), to_i32(max)));
}

void
append_core_misc(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "take_screenshot",     mrb_take_screenshot,     MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "set_config_flags",    mrb_set_config_flags,    MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "set_trace_log_level", mrb_set_trace_log_level, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "open_url",            mrb_open_url,            MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "set_clipboard_text",  mrb_set_clipboard_text,  MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "get_clipboard_text",  mrb_get_clipboard_text,  MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "get_random_value",    mrb_get_random_value,    MRB_ARGS_REQ(2));

  load_registration_text(mrb, misc_rb, "misc.rb");
}
