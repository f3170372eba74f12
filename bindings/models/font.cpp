// Font: native storage, initialize and setters; readers and to_h are in font.rb.
// Font.new fills only the three numbers: no atlas, no glyph tables.

#include "bindings/binding.hpp"
#include "bindings/models/font_rb.h"

struct RClass *Font_class;
const struct mrb_data_type Font_type = { "Font", free_font };

void
free_font(mrb_state *mrb, void *pointer)
{
  free_klass(mrb, pointer, "Font");
}

void
setup_Font(mrb_state *mrb, mrb_value self, Font *font,
           mrb_int base_size, mrb_int chars_count, mrb_int chars_padding)
{
  // Each mirror is read back from the structure after to_i32, so the font.rb readers show exactly
  // what is stored.
  font->baseSize = to_i32(base_size);          set_mirror(mrb, self, KEPT_SYMBOL("@base_size"),     mrb_int_value(mrb, font->baseSize));
  font->charsCount = to_i32(chars_count);      set_mirror(mrb, self, KEPT_SYMBOL("@chars_count"),   mrb_int_value(mrb, font->charsCount));
  font->charsPadding = to_i32(chars_padding);  set_mirror(mrb, self, KEPT_SYMBOL("@chars_padding"), mrb_int_value(mrb, font->charsPadding));
}

static mrb_value
mrb_Font_initialize(mrb_state *mrb, mrb_value self)
{
  mrb_int base_size, chars_count, chars_padding;
  // All three numbers are required; mrb_get_args raises unless each converts to an Integer.
  mrb_get_args(mrb, "iii", &base_size, &chars_count, &chars_padding);

  // Only the three numbers are written here, so every other field keeps what begin_initialize gave
  // it.
  Font *font = (Font *)begin_initialize(mrb, self, sizeof(Font));
  setup_Font(mrb, self, font, base_size, chars_count, chars_padding);
  // finish_initialize receives the filled structure together with Font_type, whose release
  // function is free_font.
  return finish_initialize(mrb, self, font, &Font_type);
}

static mrb_value
mrb_Font_set_base_size(mrb_state *mrb, mrb_value self)
{
  // Each setter names the structure field and its mirrored instance variable together; they must
  // be the same pairs as in setup_Font, or the reader and the structure disagree.
  return integer_setter(mrb, self, &Font_type, &Font::baseSize, KEPT_SYMBOL("@base_size"));
}

static mrb_value
mrb_Font_set_chars_count(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Font_type, &Font::charsCount, KEPT_SYMBOL("@chars_count"));
}

static mrb_value
mrb_Font_set_chars_padding(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Font_type, &Font::charsPadding, KEPT_SYMBOL("@chars_padding"));
}

void
append_models_Font(mrb_state *mrb)
{
  Font_class = mrb_define_class(mrb, "Font", mrb->object_class);
  MRB_SET_INSTANCE_TT(Font_class, MRB_TT_DATA);

  mrb_define_method(mrb, Font_class, "initialize",     mrb_Font_initialize,        MRB_ARGS_REQ(3));
  mrb_define_method(mrb, Font_class, "base_size=",     mrb_Font_set_base_size,     MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Font_class, "chars_count=",   mrb_Font_set_chars_count,   MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Font_class, "chars_padding=", mrb_Font_set_chars_padding, MRB_ARGS_REQ(1));

  // Loaded after the setters are defined, so font.rb may call or redefine them.
  load_registration_text(mrb, font_rb, "font.rb");
}
