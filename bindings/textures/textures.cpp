// Kernel methods for images and textures: loading, unloading, drawing (whole, by region, tiled,
// as n-patches), sampling and updates, Fade and the screenshot as an image. Each parses all of its arguments, makes one engine call and answers
// nil or a new wrapper object.

#include "bindings/binding.hpp"
#include "bindings/textures/textures_rb.h"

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
  // Format "diid": a Texture2D, x and y as Integers, and the tint Colour.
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

  // Fade answers a new Colour object built from the given one with the alpha applied, and the
  // argument's record is left unchanged.
  return wrap_result(mrb, Fade(*colour, to_f32(alpha)));
}

static mrb_value
mrb_get_screen_data(mrb_state *mrb, mrb_value self)
{
  // The window contents come back as a new Image object.
  return wrap_result(mrb, GetScreenData());
}

//----------------------------------------------------------------------------------
// Texture variants, sampling and updates
//----------------------------------------------------------------------------------

static mrb_value
mrb_draw_texture_v(mrb_state *mrb, mrb_value self)
{
  Texture2D *texture;
  Vector2 *position;
  Color *tint;
  mrb_get_args(mrb, "ddd", &texture, &Texture2D_type, &position, &Vector2_type, &tint, &Colour_type);

  DrawTextureV(*texture, *position, *tint);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_texture_ex(mrb_state *mrb, mrb_value self)
{
  Texture2D *texture;
  Vector2 *position;
  mrb_float rotation, scale;
  Color *tint;
  // Format "ddffd": the texture, the position Vector2, the rotation and scale as Floats, then the
  // tint.
  mrb_get_args(mrb, "ddffd", &texture, &Texture2D_type, &position, &Vector2_type, &rotation, &scale, &tint, &Colour_type);

  DrawTextureEx(*texture, *position, to_f32(rotation), to_f32(scale), *tint);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_texture_rec(mrb_state *mrb, mrb_value self)
{
  Texture2D *texture;
  Rectangle *source;
  Vector2 *position;
  Color *tint;
  mrb_get_args(mrb, "dddd", &texture, &Texture2D_type, &source, &Rectangle_type, &position, &Vector2_type,
               &tint, &Colour_type);

  DrawTextureRec(*texture, *source, *position, *tint);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_texture_quad(mrb_state *mrb, mrb_value self)
{
  Texture2D *texture;
  Vector2 *tiling, *offset;
  Rectangle *quad;
  Color *tint;
  mrb_get_args(mrb, "ddddd", &texture, &Texture2D_type, &tiling, &Vector2_type, &offset, &Vector2_type,
               &quad, &Rectangle_type, &tint, &Colour_type);

  // All five structs are passed by value; only their records are read.
  DrawTextureQuad(*texture, *tiling, *offset, *quad, *tint);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_texture_tiled(mrb_state *mrb, mrb_value self)
{
  Texture2D *texture;
  Rectangle *source, *destination;
  Vector2 *origin;
  mrb_float rotation, scale;
  Color *tint;
  // Seven arguments: the texture, the source and destination Rectangles, the origin, the rotation
  // and scale as Floats, and the tint.
  mrb_get_args(mrb, "ddddffd", &texture, &Texture2D_type, &source, &Rectangle_type, &destination, &Rectangle_type,
               &origin, &Vector2_type, &rotation, &scale, &tint, &Colour_type);

  DrawTextureTiled(*texture, *source, *destination, *origin, to_f32(rotation), to_f32(scale), *tint);
  return mrb_nil_value();
}

static mrb_value
mrb_draw_texture_npatch(mrb_state *mrb, mrb_value self)
{
  Texture2D *texture;
  NPatchInfo *info;
  Rectangle *destination;
  Vector2 *origin;
  mrb_float rotation;
  Color *tint;
  // The NPatchInfo argument is checked against its own data type and passed by value with the
  // other structs.
  mrb_get_args(mrb, "ddddfd", &texture, &Texture2D_type, &info, &NPatchInfo_type, &destination, &Rectangle_type,
               &origin, &Vector2_type, &rotation, &tint, &Colour_type);

  DrawTextureNPatch(*texture, *info, *destination, *origin, to_f32(rotation), *tint);
  return mrb_nil_value();
}

static mrb_value
mrb_load_texture_from_image(mrb_state *mrb, mrb_value self)
{
  Image *image;
  mrb_get_args(mrb, "d", &image, &Image_type);

  // The texture comes back as a new Texture2D object.
  return wrap_result(mrb, LoadTextureFromImage(*image));
}

// The image must be of the texture's size and format; another one changes nothing (a warning).
static mrb_value
mrb_update_texture(mrb_state *mrb, mrb_value self)
{
  Texture2D *texture;
  Image *image;
  mrb_get_args(mrb, "dd", &texture, &Texture2D_type, &image, &Image_type);

  // UpdateTexture gets only the pixel pointer, so the texture's own width, height and format
  // decide how much of it is read. This check keeps that amount equal to what the image holds: a
  // 64x32 image against a 64x64 texture logs the warning and answers nil.
  if (image->width != texture->width || image->height != texture->height || image->format != texture->format) {
    TraceLog(LOG_WARNING, "TEXTURE: [ID %u] Image %ix%i (format %i) does not match the texture %ix%i (format %i)",
             texture->id, image->width, image->height, image->format, texture->width, texture->height, texture->format);
    return mrb_nil_value();
  }
  UpdateTexture(*texture, image->data);
  return mrb_nil_value();
}

// Changes the record: its mipmaps field and mirror count the levels made.
static mrb_value
mrb_gen_texture_mipmaps(mrb_state *mrb, mrb_value self)
{
  Texture2D *texture;
  mrb_get_args(mrb, "d", &texture, &Texture2D_type);
  // The object is fetched after mrb_get_args has checked it, so index 0 is the Texture2D whose
  // mirror gets updated.
  mrb_value object = mrb_get_argv(mrb)[0];

  // GenTextureMipmaps gets the record's address and writes the new level count into its mipmaps
  // field.
  GenTextureMipmaps(texture);
  // Only the @mipmaps mirror is rewritten; the other mirrors keep their values.
  set_mirror(mrb, object, KEPT_SYMBOL("@mipmaps"), mrb_int_value(mrb, texture->mipmaps));
  return mrb_nil_value();
}

static mrb_value
mrb_set_texture_filter(mrb_state *mrb, mrb_value self)
{
  Texture2D *texture;
  mrb_int filter;
  mrb_get_args(mrb, "di", &texture, &Texture2D_type, &filter);

  // The filter Integer is narrowed and passed as the engine's filter number.
  SetTextureFilter(*texture, to_i32(filter));
  return mrb_nil_value();
}

static mrb_value
mrb_set_texture_wrap(mrb_state *mrb, mrb_value self)
{
  Texture2D *texture;
  mrb_int wrap;
  mrb_get_args(mrb, "di", &texture, &Texture2D_type, &wrap);

  // The wrap Integer is narrowed and passed as the engine's wrap mode number.
  SetTextureWrap(*texture, to_i32(wrap));
  return mrb_nil_value();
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

  mrb_define_method(mrb, k, "draw_texture_v",          mrb_draw_texture_v,          MRB_ARGS_REQ(3));
  mrb_define_method(mrb, k, "draw_texture_ex",         mrb_draw_texture_ex,         MRB_ARGS_REQ(5));
  mrb_define_method(mrb, k, "draw_texture_rec",        mrb_draw_texture_rec,        MRB_ARGS_REQ(4));
  mrb_define_method(mrb, k, "draw_texture_quad",       mrb_draw_texture_quad,       MRB_ARGS_REQ(5));
  mrb_define_method(mrb, k, "draw_texture_tiled",      mrb_draw_texture_tiled,      MRB_ARGS_REQ(7));
  mrb_define_method(mrb, k, "draw_texture_npatch",     mrb_draw_texture_npatch,     MRB_ARGS_REQ(6));
  mrb_define_method(mrb, k, "load_texture_from_image", mrb_load_texture_from_image, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "update_texture",          mrb_update_texture,          MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "gen_texture_mipmaps",     mrb_gen_texture_mipmaps,     MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "set_texture_filter",      mrb_set_texture_filter,      MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "set_texture_wrap",        mrb_set_texture_wrap,        MRB_ARGS_REQ(2));

  // textures.rb runs once the methods above exist but before the render-texture and image methods
  // are appended below, so while it loads it can't call those.
  load_registration_text(mrb, textures_rb, "textures.rb");

  // The render-texture and image methods join Kernel here, so calling append_textures once
  // registers all three groups.
  append_textures_render_texture(mrb);
  append_textures_images(mrb);
}
