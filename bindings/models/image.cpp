// Image: native storage, initialize, data and setters; readers and to_h are in image.rb.
// Images made with Image.new are recorded as parents in the ownership registry.

#include "bindings/binding.hpp"
#include "bindings/models/image_rb.h"

struct RClass *Image_class;
const struct mrb_data_type Image_type = { "Image", free_image };

void
free_image(mrb_state *mrb, void *pointer)
{
  free_klass(mrb, pointer, "Image");
}

void
setup_Image(mrb_state *mrb, mrb_value self, Image *image,
            mrb_int width, mrb_int height, mrb_int mipmaps, mrb_int format)
{
  image->width = to_i32(width);      set_mirror(mrb, self, "@width",   mrb_int_value(mrb, image->width));
  image->height = to_i32(height);    set_mirror(mrb, self, "@height",  mrb_int_value(mrb, image->height));
  image->mipmaps = to_i32(mipmaps);  set_mirror(mrb, self, "@mipmaps", mrb_int_value(mrb, image->mipmaps));
  image->format = to_i32(format);    set_mirror(mrb, self, "@format",  mrb_int_value(mrb, image->format));
}

static mrb_value
mrb_Image_initialize(mrb_state *mrb, mrb_value self)
{
  mrb_int width, height, mipmaps, format;
  mrb_get_args(mrb, "iiii", &width, &height, &mipmaps, &format);

  Image *image = (Image *)begin_initialize(mrb, self, &Image_type, sizeof(Image));
  setup_Image(mrb, self, image, width, height, mipmaps, format);
  add_parent(image, "Image");
  return finish_initialize(self, image, &Image_type);
}

// The pixels as an Array of Colour views into a new colour buffer, row after row from the
// top left. The buffer is never released: the views point into it for as long as they live.
// An image without pixel data answers an empty Array.
static mrb_value
mrb_Image_get_data(mrb_state *mrb, mrb_value self)
{
  Image *image = (Image *)mrb_data_get_ptr(mrb, self, &Image_type);

  Color *colours = image->data ? LoadImageColors(*image) : nullptr;
  int32_t count = (int32_t)((uint32_t)image->width * (uint32_t)image->height);
  if (colours == nullptr || count < 0) count = 0;

  mrb_value pixels = mrb_ary_new(mrb);
  for (int32_t i = 0; i < count; i++) {
    int arena = mrb_gc_arena_save(mrb);
    Color *colour = &colours[i];
    mrb_value view = mrb_obj_value(mrb_data_object_alloc(mrb, Colour_class, colour, &Colour_type));
    setup_Colour(mrb, view, colour, colour->r, colour->g, colour->b, colour->a);
    mrb_ary_push(mrb, pixels, view);
    add_owned_object(colour);
    mrb_gc_arena_restore(mrb, arena);
  }
  return pixels;
}

static mrb_value
mrb_Image_set_width(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Image_type, &Image::width, "@width");
}

static mrb_value
mrb_Image_set_height(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Image_type, &Image::height, "@height");
}

static mrb_value
mrb_Image_set_mipmaps(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Image_type, &Image::mipmaps, "@mipmaps");
}

static mrb_value
mrb_Image_set_format(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Image_type, &Image::format, "@format");
}

void
append_models_Image(mrb_state *mrb)
{
  Image_class = mrb_define_class(mrb, "Image", mrb->object_class);
  MRB_SET_INSTANCE_TT(Image_class, MRB_TT_DATA);

  mrb_define_method(mrb, Image_class, "initialize", mrb_Image_initialize,  MRB_ARGS_REQ(5));
  mrb_define_method(mrb, Image_class, "data",       mrb_Image_get_data,    MRB_ARGS_NONE());
  mrb_define_method(mrb, Image_class, "width=",     mrb_Image_set_width,   MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Image_class, "height=",    mrb_Image_set_height,  MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Image_class, "mipmaps=",   mrb_Image_set_mipmaps, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Image_class, "format=",    mrb_Image_set_format,  MRB_ARGS_REQ(1));

  load_registration_text(mrb, image_rb, "image.rb");
}
