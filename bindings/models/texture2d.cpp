// Texture2D: native storage, initialize and setters; readers and to_h are in texture2d.rb.
// Texture2D.new only describes a texture by its id: nothing is created on the graphics card.

#include "bindings/binding.hpp"
#include "bindings/models/texture2d_rb.h"

// The Ruby class, stored once append_models_Texture2D has defined it; RenderTexture2D's initialize
// checks its texture arguments against Texture2D_type below.
struct RClass *Texture2D_class;
const struct mrb_data_type Texture2D_type = { "Texture2D", free_texture2d };

void
free_texture2d(mrb_state *mrb, void *pointer)
{
  free_klass(mrb, pointer, "Texture2D");
}

// id goes through to_u32 and the other four through to_i32, following raylib's Texture2D, whose id
// is unsigned and whose width, height, mipmaps and format are ints.
void
setup_Texture2D(mrb_state *mrb, mrb_value self, Texture2D *texture,
                mrb_int id, mrb_int width, mrb_int height, mrb_int mipmaps, mrb_int format)
{
  texture->id = to_u32(id);            set_mirror(mrb, self, KEPT_SYMBOL("@id"),      mrb_int_value(mrb, texture->id));
  texture->width = to_i32(width);      set_mirror(mrb, self, KEPT_SYMBOL("@width"),   mrb_int_value(mrb, texture->width));
  texture->height = to_i32(height);    set_mirror(mrb, self, KEPT_SYMBOL("@height"),  mrb_int_value(mrb, texture->height));
  // mipmaps counts mip levels, 1 for a texture without mipmaps in raylib's convention; the value
  // is stored as given.
  texture->mipmaps = to_i32(mipmaps);  set_mirror(mrb, self, KEPT_SYMBOL("@mipmaps"), mrb_int_value(mrb, texture->mipmaps));
  // format holds a raylib pixel-format value as a plain int. The value is not checked against the
  // known formats here.
  texture->format = to_i32(format);    set_mirror(mrb, self, KEPT_SYMBOL("@format"),  mrb_int_value(mrb, texture->format));
}

static mrb_value
mrb_Texture2D_initialize(mrb_state *mrb, mrb_value self)
{
  mrb_int id, width, height, mipmaps, format;
  // Arguments come in the order id, width, height, mipmaps, format: five integers, matching
  // MRB_ARGS_REQ(5).
  mrb_get_args(mrb, "iiiii", &id, &width, &height, &mipmaps, &format);

  Texture2D *texture = (Texture2D *)begin_initialize(mrb, self, sizeof(Texture2D));
  setup_Texture2D(mrb, self, texture, id, width, height, mipmaps, format);
  return finish_initialize(mrb, self, texture, &Texture2D_type);
}

static mrb_value
mrb_Texture2D_set_id(mrb_state *mrb, mrb_value self)
{
  // Each setter writes one field through the shared integer_setter and refreshes its mirror. A
  // record copied into another object, such as a RenderTexture2D's texture, is separate and does
  // not change.
  return integer_setter(mrb, self, &Texture2D_type, &Texture2D::id, KEPT_SYMBOL("@id"));
}

static mrb_value
mrb_Texture2D_set_width(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Texture2D_type, &Texture2D::width, KEPT_SYMBOL("@width"));
}

static mrb_value
mrb_Texture2D_set_height(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Texture2D_type, &Texture2D::height, KEPT_SYMBOL("@height"));
}

static mrb_value
mrb_Texture2D_set_mipmaps(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Texture2D_type, &Texture2D::mipmaps, KEPT_SYMBOL("@mipmaps"));
}

static mrb_value
mrb_Texture2D_set_format(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Texture2D_type, &Texture2D::format, KEPT_SYMBOL("@format"));
}

void
append_models_Texture2D(mrb_state *mrb)
{
  Texture2D_class = mrb_define_class(mrb, "Texture2D", mrb->object_class);
  MRB_SET_INSTANCE_TT(Texture2D_class, MRB_TT_DATA);

  mrb_define_method(mrb, Texture2D_class, "initialize", mrb_Texture2D_initialize,  MRB_ARGS_REQ(5));
  mrb_define_method(mrb, Texture2D_class, "id=",        mrb_Texture2D_set_id,      MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Texture2D_class, "width=",     mrb_Texture2D_set_width,   MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Texture2D_class, "height=",    mrb_Texture2D_set_height,  MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Texture2D_class, "mipmaps=",   mrb_Texture2D_set_mipmaps, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Texture2D_class, "format=",    mrb_Texture2D_set_format,  MRB_ARGS_REQ(1));

  load_registration_text(mrb, texture2d_rb, "texture2d.rb");
}
