// Kernel methods for render textures and blending: drawing into a texture instead of the window
// (begin_texture_mode .. end_texture_mode) and how drawn colours combine with what is there
// (begin_blend_mode .. end_blend_mode). Both are drawing modes: switching flushes what was drawn.

#include "bindings/binding.hpp"
#include "bindings/textures/render_texture_rb.h"

static mrb_value
mrb_load_render_texture(mrb_state *mrb, mrb_value self)
{
  mrb_int width, height;
  mrb_get_args(mrb, "ii", &width, &height);

  // The new render texture comes back as a wrapper object.
  return wrap_result(mrb, LoadRenderTexture(to_i32(width), to_i32(height)));
}

static mrb_value
mrb_unload_render_texture(mrb_state *mrb, mrb_value self)
{
  RenderTexture2D *target;
  mrb_get_args(mrb, "d", &target, &RenderTexture2D_type);

  UnloadRenderTexture(*target);
  return mrb_nil_value();
}

static mrb_value
mrb_begin_texture_mode(mrb_state *mrb, mrb_value self)
{
  RenderTexture2D *target;
  mrb_get_args(mrb, "d", &target, &RenderTexture2D_type);

  // Drawing goes into target until end_texture_mode is called, so the two calls are meant to be
  // paired around the drawing.
  BeginTextureMode(*target);
  return mrb_nil_value();
}

static mrb_value
mrb_end_texture_mode(mrb_state *mrb, mrb_value self)
{
  EndTextureMode();
  return mrb_nil_value();
}

static mrb_value
mrb_begin_blend_mode(mrb_state *mrb, mrb_value self)
{
  mrb_int mode;
  mrb_get_args(mrb, "i", &mode);

  // The Integer is narrowed and passed on as the engine's blend mode number, and it stays in
  // effect until end_blend_mode.
  BeginBlendMode(to_i32(mode));
  return mrb_nil_value();
}

static mrb_value
mrb_end_blend_mode(mrb_state *mrb, mrb_value self)
{
  EndBlendMode();
  return mrb_nil_value();
}

void
append_textures_render_texture(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "load_render_texture",   mrb_load_render_texture,   MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "unload_render_texture", mrb_unload_render_texture, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "begin_texture_mode",    mrb_begin_texture_mode,    MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "end_texture_mode",      mrb_end_texture_mode,      MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "begin_blend_mode",      mrb_begin_blend_mode,      MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "end_blend_mode",        mrb_end_blend_mode,        MRB_ARGS_NONE());

  // The Ruby text runs after all six methods are defined, so while it loads it can use any of
  // them.
  load_registration_text(mrb, render_texture_rb, "render_texture.rb");
}
