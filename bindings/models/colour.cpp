// Colour: native storage (raylib's Color), initialize and the channel setters.
// Readers, ==, to_h and the 26 colour constants are in colour.rb. fade is native.

#include "bindings/binding.hpp"
#include "bindings/models/colour_rb.h"

struct RClass *Colour_class;
// The type's name is "Color", raylib's spelling, and free_colour passes that same name to
// free_klass, while the Ruby class is Colour.
const struct mrb_data_type Colour_type = { "Color", free_colour };

void
free_colour(mrb_state *mrb, void *pointer)
{
  free_klass(mrb, pointer, "Color");
}

// Also used for views into pixel buffers made by Image#data, so it writes through the given
// pointer rather than allocating.
void
setup_Colour(mrb_state *mrb, mrb_value self, Color *colour,
             mrb_int red, mrb_int green, mrb_int blue, mrb_int alpha)
{
  // Each mirror is read back from the structure after to_u8, so the Ruby reader shows the stored
  // byte, not the raw argument.
  colour->r = to_u8(red);    set_mirror(mrb, self, KEPT_SYMBOL("@red"),   mrb_int_value(mrb, colour->r));
  colour->g = to_u8(green);  set_mirror(mrb, self, KEPT_SYMBOL("@green"), mrb_int_value(mrb, colour->g));
  colour->b = to_u8(blue);   set_mirror(mrb, self, KEPT_SYMBOL("@blue"),  mrb_int_value(mrb, colour->b));
  colour->a = to_u8(alpha);  set_mirror(mrb, self, KEPT_SYMBOL("@alpha"), mrb_int_value(mrb, colour->a));
}

static mrb_value
mrb_Colour_initialize(mrb_state *mrb, mrb_value self)
{
  mrb_int red, green, blue, alpha;
  // All four channels are required, alpha included; 255 is opaque.
  mrb_get_args(mrb, "iiii", &red, &green, &blue, &alpha);

  // The structure is filled in full before finish_initialize receives it along with Colour_type.
  Color *colour = (Color *)begin_initialize(mrb, self, sizeof(Color));
  setup_Colour(mrb, self, colour, red, green, blue, alpha);
  return finish_initialize(mrb, self, colour, &Colour_type);
}

static mrb_value
mrb_Colour_set_red(mrb_state *mrb, mrb_value self)
{
  // Each setter hands integer_setter the field and its instance variable together; these must stay
  // the same pairs as in setup_Colour.
  return integer_setter(mrb, self, &Colour_type, &Color::r, KEPT_SYMBOL("@red"));
}

static mrb_value
mrb_Colour_set_green(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Colour_type, &Color::g, KEPT_SYMBOL("@green"));
}

static mrb_value
mrb_Colour_set_blue(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Colour_type, &Color::b, KEPT_SYMBOL("@blue"));
}

static mrb_value
mrb_Colour_set_alpha(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Colour_type, &Color::a, KEPT_SYMBOL("@alpha"));
}

// The colour with its alpha set to a fraction of opaque, as the Kernel method fade does.
static mrb_value
mrb_Colour_fade(mrb_state *mrb, mrb_value self)
{
  mrb_float alpha;
  mrb_get_args(mrb, "f", &alpha);

  // Raises a TypeError if self is not wrapped with Colour_type.
  Color *colour = (Color *)mrb_data_get_ptr(mrb, self, &Colour_type);
  // The engine clamps alpha into 0..1 and scales it to a byte, so 0.5 gives 255 * 0.5 = 127.5,
  // stored as 127; the receiver is left unchanged.
  return wrap_result(mrb, Fade(*colour, to_f32(alpha)));
}

void
append_models_Colour(mrb_state *mrb)
{
  Colour_class = mrb_define_class(mrb, "Colour", mrb->object_class);
  MRB_SET_INSTANCE_TT(Colour_class, MRB_TT_DATA);

  mrb_define_method(mrb, Colour_class, "initialize", mrb_Colour_initialize, MRB_ARGS_REQ(4));
  mrb_define_method(mrb, Colour_class, "red=",       mrb_Colour_set_red,    MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Colour_class, "green=",     mrb_Colour_set_green,  MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Colour_class, "blue=",      mrb_Colour_set_blue,   MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Colour_class, "alpha=",     mrb_Colour_set_alpha,  MRB_ARGS_REQ(1));

  load_registration_text(mrb, colour_rb, "colour.rb");
  // Defined after colour.rb is loaded, so this native fade wins over any method of that name in
  // the Ruby text.
  mrb_define_method(mrb, Colour_class, "fade",       mrb_Colour_fade,       MRB_ARGS_REQ(1));
}
