// Kernel methods for images and textures: loading, unloading, drawing, Fade and the
// screenshot as an image. Each parses all of its arguments, makes one engine call and answers
// nil or a new wrapper object.

#include "bindings/binding.hpp"

static mrb_value
mrb_load_image(mrb_state *mrb, mrb_value self)
{
  const char *path;
  mrb_get_args(mrb, "z", &path);

  return wrap_result(mrb, LoadImage(path));
}

static mrb_value
mrb_load_texture(mrb_state *mrb, mrb_value self)
{
  const char *path;
  mrb_get_args(mrb, "z", &path);

  return wrap_result(mrb, LoadTexture(path));
}

static mrb_value
mrb_unload_texture(mrb_state *mrb, mrb_value self)
{
  Texture2D *texture;
  mrb_get_args(mrb, "d", &texture, &Texture2D_type);

  UnloadTexture(*texture);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_texture(mrb_state *mrb, mrb_value self)
{
  Texture2D *texture;
  mrb_int x, y;
  Color *tint;
  mrb_get_args(mrb, "diid", &texture, &Texture2D_type, &x, &y, &tint, &Colour_type);

  DrawTexture(*texture, to_i32(x), to_i32(y), *tint);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_texture_pro(mrb_state *mrb, mrb_value self)
{
  Texture2D *texture;
  Rectangle *source, *destination;
  Vector2 *origin;
  mrb_float rotation;
  Color *tint;
  mrb_get_args(mrb, "ddddfd", &texture, &Texture2D_type, &source, &Rectangle_type, &destination, &Rectangle_type,
               &origin, &Vector2_type, &rotation, &tint, &Colour_type);

  DrawTexturePro(*texture, *source, *destination, *origin, to_f32(rotation), *tint);
  return mrb_nil_value();
}

static mrb_value
mrb_fade(mrb_state *mrb, mrb_value self)
{
  Color *colour;
  mrb_float alpha;
  mrb_get_args(mrb, "df", &colour, &Colour_type, &alpha);

  return wrap_result(mrb, Fade(*colour, to_f32(alpha)));
}

static mrb_value
mrb_get_screen_data(mrb_state *mrb, mrb_value self)
{
  return wrap_result(mrb, GetScreenData());
}

void
append_textures(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "load_image",       mrb_load_image,       MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "load_texture",     mrb_load_texture,     MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "unload_texture",   mrb_unload_texture,   MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "draw_texture",     mrb_draw_texture,     MRB_ARGS_REQ(4));
  mrb_define_method(mrb, k, "draw_texture_pro", mrb_draw_texture_pro, MRB_ARGS_REQ(6));
  mrb_define_method(mrb, k, "fade",             mrb_fade,             MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "get_screen_data",  mrb_get_screen_data,  MRB_ARGS_NONE());
}
