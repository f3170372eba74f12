// RenderTexture2D: native storage, initialize and the id setter; readers and to_h are in
// render_texture2d.rb. The texture and depth readers answer Texture2D copies made when the
// record was set up: changing one changes neither the record nor the target.

#include "bindings/binding.hpp"
#include "bindings/models/render_texture2d_rb.h"

// The Ruby class, stored once append_models_RenderTexture2D has defined it.
struct RClass *RenderTexture2D_class;
const struct mrb_data_type RenderTexture2D_type = { "RenderTexture2D", free_render_texture2d };

void
free_render_texture2d(mrb_state *mrb, void *pointer)
{
  free_klass(mrb, pointer, "RenderTexture2D");
}

// Fills id and both texture records with their mirrors. Only id has a setter here, so texture and
// depth keep these values for as long as the object lives.
void
setup_RenderTexture2D(mrb_state *mrb, mrb_value self, RenderTexture2D *target,
                      mrb_int id, const Texture2D &texture, const Texture2D &depth)
{
  // id goes through to_u32, matching the unsigned id of raylib's RenderTexture2D.
  target->id = to_u32(id);    set_mirror(mrb, self, KEPT_SYMBOL("@id"),      mrb_int_value(mrb, target->id));
  target->texture = texture;  set_mirror(mrb, self, KEPT_SYMBOL("@texture"), wrap_result(mrb, target->texture));
  target->depth = depth;      set_mirror(mrb, self, KEPT_SYMBOL("@depth"),   wrap_result(mrb, target->depth));
}

static mrb_value
mrb_RenderTexture2D_initialize(mrb_state *mrb, mrb_value self)
{
  mrb_int id;
  Texture2D *texture, *depth;
  // Arguments come in the order id, texture, depth: an integer and two Texture2D objects.
  mrb_get_args(mrb, "idd", &id, &texture, &Texture2D_type, &depth, &Texture2D_type);
  // Both values are copied before self's storage is taken. Passing one Texture2D for both texture
  // and depth gives two independent copies.
  const Texture2D texture_copy = *texture, depth_copy = *depth;

  RenderTexture2D *target = (RenderTexture2D *)begin_initialize(mrb, self, sizeof(RenderTexture2D));
  setup_RenderTexture2D(mrb, self, target, id, texture_copy, depth_copy);
  return finish_initialize(mrb, self, target, &RenderTexture2D_type);
}

static mrb_value
mrb_RenderTexture2D_set_id(mrb_state *mrb, mrb_value self)
{
  // id is the only field a script can change after construction.
  return integer_setter(mrb, self, &RenderTexture2D_type, &RenderTexture2D::id, KEPT_SYMBOL("@id"));
}

void
append_models_RenderTexture2D(mrb_state *mrb)
{
  RenderTexture2D_class = mrb_define_class(mrb, "RenderTexture2D", mrb->object_class);
  MRB_SET_INSTANCE_TT(RenderTexture2D_class, MRB_TT_DATA);

  mrb_define_method(mrb, RenderTexture2D_class, "initialize", mrb_RenderTexture2D_initialize, MRB_ARGS_REQ(3));
  mrb_define_method(mrb, RenderTexture2D_class, "id=",        mrb_RenderTexture2D_set_id,     MRB_ARGS_REQ(1));

  load_registration_text(mrb, render_texture2d_rb, "render_texture2d.rb");
}
