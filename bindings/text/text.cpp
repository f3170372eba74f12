// Kernel methods for text and fonts: loading and unloading fonts, the frame-rate counter, text
// in the built-in font or a given one, measured, wrapped in a box or one glyph at a time. Text Strings are taken as NUL-terminated bytes, so a String
// holding a NUL byte raises before anything is drawn.

#include "bindings/binding.hpp"

// Binds font loading and text drawing as Kernel methods. Each handler unpacks its Ruby arguments
// with one mrb_get_args call and narrows Integers and Floats through to_i32 and to_f32. Font,
// Vector2, Rectangle and Colour arguments come through "d", which checks the object's data type
// and hands back a pointer to its record. The handler then passes those records by value to a
// single engine call. Struct results become new wrapper objects through wrap_result, integer
// results go through int_result, and drawing calls answer nil. append_text registers every handler
// on Kernel with a fixed arity.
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
  // There are five arguments in order: the String; x, y and size as Integers; and a Colour whose
  // record pointer "d" stores in colour after its data type is checked.
  mrb_get_args(mrb, "Siiid", &text, &x, &y, &size, &colour, &Colour_type);
  // The conversion comes after mrb_get_args, so an argument of the wrong class raises before the
  // NUL check runs.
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
  // Format "dSdffd" reads a Font, the String, a Vector2 position, size and spacing as Floats, and
  // a Colour. Each "d" fills two slots: the pointer and the data type it must match.
  mrb_get_args(mrb, "dSdffd", &font, &Font_type, &text, &position, &Vector2_type, &size, &spacing,
               &colour, &Colour_type);
  const char *bytes = mrb_str_to_cstr(mrb, text);

  DrawTextEx(*font, bytes, *position, to_f32(size), to_f32(spacing), *colour);
  return mrb_nil_value();
}

//----------------------------------------------------------------------------------
// Measuring, boxes, single glyphs, the built-in font and unloading
//----------------------------------------------------------------------------------

static mrb_value
mrb_measure_text(mrb_state *mrb, mrb_value self)
{
  mrb_value text;
  mrb_int size;
  mrb_get_args(mrb, "Si", &text, &size);
  const char *bytes = mrb_str_to_cstr(mrb, text);

  // int_result turns the width that MeasureText reports into a Ruby Integer.
  return int_result(mrb, MeasureText(bytes, to_i32(size)));
}

static mrb_value
mrb_measure_text_ex(mrb_state *mrb, mrb_value self)
{
  Font *font;
  mrb_value text;
  mrb_float size, spacing;
  mrb_get_args(mrb, "dSff", &font, &Font_type, &text, &size, &spacing);
  const char *bytes = mrb_str_to_cstr(mrb, text);

  // MeasureTextEx answers a Vector2, which is wrapped as a new Vector2 object.
  return wrap_result(mrb, MeasureTextEx(*font, bytes, to_f32(size), to_f32(spacing)));
}

// The code points are an Array of Integers (Floats truncated); an empty one gives the 95
// characters from the space on.
static mrb_value
mrb_load_font_ex(mrb_state *mrb, mrb_value self)
{
  const char *path;
  mrb_int size;
  mrb_value codepoints;
  mrb_get_args(mrb, "ziA", &path, &size, &codepoints);

  const mrb_int count = RARRAY_LEN(codepoints);
  // This first pass converts every element and throws the results away. A non-numeric element
  // therefore raises before malloc, since a raise after it would jump past free and leak the
  // buffer. For example, [32, "a"] raises at index 1 with nothing allocated.
  for (mrb_int i = 0; i < count; i++) mrb_to_int(mrb, mrb_ary_ref(mrb, codepoints, i));
  int *chars = count > 0 ? (int *)malloc((size_t)count*sizeof(int)) : NULL;
  // If the buffer can't be allocated, the load still goes ahead with no code-point list instead of
  // raising.
  if (count > 0 && chars == NULL) return wrap_result(mrb, LoadFontEx(path, to_i32(size), NULL, 0));
  // The second pass fills the buffer, and each conversion here already succeeded in the first
  // pass. A Float such as 65.9 becomes 65.
  for (mrb_int i = 0; i < count; i++) chars[i] = to_i32(mrb_integer(mrb_to_int(mrb, mrb_ary_ref(mrb, codepoints, i))));
  // LoadFontEx takes an int count, so a length above INT32_MAX is capped. A three-element Array
  // passes 3, and an empty one passes NULL and 0.
  const Font font = LoadFontEx(path, to_i32(size), chars, count > INT32_MAX ? INT32_MAX : (int)count);
  // The buffer is released before wrap_result, so a raise there has nothing left to leak.
  free(chars);
  return wrap_result(mrb, font);
}

static mrb_value
mrb_unload_font(mrb_state *mrb, mrb_value self)
{
  Font *font;
  mrb_get_args(mrb, "d", &font, &Font_type);

  UnloadFont(*font);
  return mrb_nil_value();
}

static mrb_value
mrb_get_font_default(mrb_state *mrb, mrb_value self)
{
  // Each call wraps the built-in Font in a new object.
  return wrap_result(mrb, GetFontDefault());
}

static mrb_value
mrb_draw_text_rec(mrb_state *mrb, mrb_value self)
{
  Font *font;
  mrb_value text;
  Rectangle *box;
  mrb_float size, spacing;
  mrb_bool word_wrap;
  Color *colour;
  // The "b" letter reads word_wrap by Ruby truthiness, so nil and false turn wrapping off and any
  // other value turns it on.
  mrb_get_args(mrb, "dSdffbd", &font, &Font_type, &text, &box, &Rectangle_type, &size, &spacing, &word_wrap,
               &colour, &Colour_type);
  const char *bytes = mrb_str_to_cstr(mrb, text);

  DrawTextRec(*font, bytes, *box, to_f32(size), to_f32(spacing), word_wrap, *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_text_rec_ex(mrb_state *mrb, mrb_value self)
{
  Font *font;
  mrb_value text;
  Rectangle *box;
  mrb_float size, spacing;
  mrb_bool word_wrap;
  Color *colour, *select_colour, *select_back_colour;
  mrb_int select_start, select_length;
  // There are eleven arguments: the seven of draw_text_rec, then the selection start and length as
  // Integers, then the selection's text Colour and background Colour.
  mrb_get_args(mrb, "dSdffbdiidd", &font, &Font_type, &text, &box, &Rectangle_type, &size, &spacing, &word_wrap,
               &colour, &Colour_type, &select_start, &select_length, &select_colour, &Colour_type,
               &select_back_colour, &Colour_type);
  const char *bytes = mrb_str_to_cstr(mrb, text);

  DrawTextRecEx(*font, bytes, *box, to_f32(size), to_f32(spacing), word_wrap, *colour, to_i32(select_start),
                to_i32(select_length), *select_colour, *select_back_colour);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_text_codepoint(mrb_state *mrb, mrb_value self)
{
  Font *font;
  mrb_int codepoint;
  Vector2 *position;
  mrb_float size;
  Color *colour;
  mrb_get_args(mrb, "didfd", &font, &Font_type, &codepoint, &position, &Vector2_type, &size, &colour, &Colour_type);

  DrawTextCodepoint(*font, to_i32(codepoint), *position, to_f32(size), *colour);
  return mrb_nil_value();
}

static mrb_value
mrb_get_glyph_index(mrb_state *mrb, mrb_value self)
{
  Font *font;
  mrb_int codepoint;
  mrb_get_args(mrb, "di", &font, &Font_type, &codepoint);

  return int_result(mrb, GetGlyphIndex(*font, to_i32(codepoint)));
}

void
append_text(mrb_state *mrb)
{
  // Defining these on Kernel makes every method here callable without a receiver from any object.
  struct RClass *k = mrb->kernel_module;

  // Each REQ count equals the number of arguments its handler's format parses.
  mrb_define_method(mrb, k, "load_font",    mrb_load_font,    MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "draw_fps",     mrb_draw_fps,     MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "draw_text",    mrb_draw_text,    MRB_ARGS_REQ(5));
  mrb_define_method(mrb, k, "draw_text_ex", mrb_draw_text_ex, MRB_ARGS_REQ(6));

  mrb_define_method(mrb, k, "load_font_ex",        mrb_load_font_ex,        MRB_ARGS_REQ(3));
  mrb_define_method(mrb, k, "unload_font",         mrb_unload_font,         MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "get_font_default",    mrb_get_font_default,    MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "measure_text",        mrb_measure_text,        MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "measure_text_ex",     mrb_measure_text_ex,     MRB_ARGS_REQ(4));
  mrb_define_method(mrb, k, "draw_text_rec",       mrb_draw_text_rec,       MRB_ARGS_REQ(7));
  mrb_define_method(mrb, k, "draw_text_rec_ex",    mrb_draw_text_rec_ex,    MRB_ARGS_REQ(11));
  mrb_define_method(mrb, k, "draw_text_codepoint", mrb_draw_text_codepoint, MRB_ARGS_REQ(5));
  mrb_define_method(mrb, k, "get_glyph_index",     mrb_get_glyph_index,     MRB_ARGS_REQ(2));
}
