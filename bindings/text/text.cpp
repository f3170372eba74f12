// Kernel methods for text and fonts: loading a font, the frame-rate counter, and text in the
// built-in font or a given one. Text Strings are taken as NUL-terminated bytes, so a String
// holding a NUL byte raises before anything is drawn.

#include "bindings/binding.hpp"

static mrb_value
mrb_load_font(mrb_state *mrb, mrb_value self)
{
  const char *path;
  mrb_get_args(mrb, "z", &path);

  return wrap_result(mrb, LoadFont(path));
}

static mrb_value
mrb_draw_fps(mrb_state *mrb, mrb_value self)
{
  mrb_int x, y;
  mrb_get_args(mrb, "ii", &x, &y);

  DrawFPS(to_i32(x), to_i32(y));
  return mrb_nil_value();
}

static mrb_value
mrb_draw_text(mrb_state *mrb, mrb_value self)
{
  mrb_value text;
  mrb_int x, y, size;
  Color *colour;
  mrb_get_args(mrb, "Siiid", &text, &x, &y, &size, &colour, &Colour_type);
  const char *bytes = mrb_str_to_cstr(mrb, text);

  DrawText(bytes, to_i32(x), to_i32(y), to_i32(size), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_text_ex(mrb_state *mrb, mrb_value self)
{
  Font *font;
  mrb_value text;
  Vector2 *position;
  mrb_float size, spacing;
  Color *colour;
  mrb_get_args(mrb, "dSdffd", &font, &Font_type, &text, &position, &Vector2_type, &size, &spacing,
               &colour, &Colour_type);
  const char *bytes = mrb_str_to_cstr(mrb, text);

  DrawTextEx(*font, bytes, *position, to_f32(size), to_f32(spacing), *colour);
  return mrb_nil_value();
}

void
append_text(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "load_font",    mrb_load_font,    MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "draw_fps",     mrb_draw_fps,     MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "draw_text",    mrb_draw_text,    MRB_ARGS_REQ(5));
  mrb_define_method(mrb, k, "draw_text_ex", mrb_draw_text_ex, MRB_ARGS_REQ(6));
}
