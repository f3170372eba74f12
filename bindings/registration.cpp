// The order in which the areas are registered, written once for every host.

#include "bindings/registration.hpp"

void
register_binding_layer(mrb_state *mrb)
{
  append_audio(mrb);
  append_core(mrb);
  append_shapes(mrb);
  append_structs(mrb);
  append_text(mrb);
  append_textures(mrb);
}
