// The value classes. Camera2D comes first although it builds Vector2 views: it reads
// Vector2_class only when a camera is made, after registration has finished.

#include "bindings/registration.hpp"

void
append_structs(mrb_state *mrb)
{
  append_models_Camera2D(mrb);
  append_models_Colour(mrb);
  append_models_Font(mrb);
  append_models_Image(mrb);
  append_models_Music(mrb);
  append_models_Rectangle(mrb);
  append_models_Sound(mrb);
  append_models_Texture2D(mrb);
  append_models_Vector2(mrb);
  append_models_Wave(mrb);

  // The texture classes beyond the first nine
  append_models_RenderTexture2D(mrb);
  append_models_NPatchInfo(mrb);
}
