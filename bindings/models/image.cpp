// Image: native storage, initialize, data and setters; readers and to_h are in image.rb.
// Images made with Image.new are recorded as parents in the ownership registry. An image from
// load_image or get_screen_data owns its pixels: nothing else points at them, so they go when
// its wrapper is collected.

#include "bindings/binding.hpp"
#include "bindings/models/image_rb.h"

struct RClass *Image_class;
const struct mrb_data_type Image_type = { "Image", free_image };

void
free_image(mrb_state *mrb, void *pointer)
{
  void *pixels = pointer ? ((Image *)pointer)->data : nullptr;
  if (free_klass(mrb, pointer, "Image") && pixels != nullptr) UnloadImage(Image{ pixels, 0, 0, 0, 0 });
}

// The collector counts objects, not the memory behind them: a script that takes the screen
// every frame makes a handful of small objects per frame but megabytes of pixels. So once the
// images made since the last such collection hold this much, the garbage is collected first.
static const size_t PIXEL_BYTES_BEFORE_COLLECTION = (size_t)64 << 20;
static size_t pixel_bytes_since_collection = 0;

void
make_room_for_pixels(mrb_state *mrb, const Image &image)
{
  if (image.data == nullptr || image.width <= 0 || image.height <= 0) return;
  pixel_bytes_since_collection += (size_t)image.width * (size_t)image.height * sizeof(Color);
  if (pixel_bytes_since_collection < PIXEL_BYTES_BEFORE_COLLECTION) return;
  pixel_bytes_since_collection = 0;
  mrb_full_gc(mrb);
}

void
setup_Image(mrb_state *mrb, mrb_value self, Image *image,
            mrb_int width, mrb_int height, mrb_int mipmaps, mrb_int format)
{
  image->width = to_i32(width);      set_mirror(mrb, self, KEPT_SYMBOL("@width"),   mrb_int_value(mrb, image->width));
  image->height = to_i32(height);    set_mirror(mrb, self, KEPT_SYMBOL("@height"),  mrb_int_value(mrb, image->height));
  image->mipmaps = to_i32(mipmaps);  set_mirror(mrb, self, KEPT_SYMBOL("@mipmaps"), mrb_int_value(mrb, image->mipmaps));
  image->format = to_i32(format);    set_mirror(mrb, self, KEPT_SYMBOL("@format"),  mrb_int_value(mrb, image->format));
}

static mrb_value
mrb_Image_initialize(mrb_state *mrb, mrb_value self)
{
  mrb_int width, height, mipmaps, format;
  mrb_get_args(mrb, "iiii", &width, &height, &mipmaps, &format);

  Image *image = (Image *)begin_initialize(mrb, self, sizeof(Image));
  setup_Image(mrb, self, image, width, height, mipmaps, format);
  add_parent(image, "Image");
  return finish_initialize(mrb, self, image, &Image_type);
}

static void
release_colours(void *colours)
{
  UnloadImageColors((Color *)colours);
}

// The pixels as an Array of Colour views into a new colour buffer, row after row from the
// top left. Only the views point into the buffer: it goes when the last of them is collected.
// An image without pixel data answers an empty Array.
static mrb_value
mrb_Image_get_data(mrb_state *mrb, mrb_value self)
{
  Image *image = (Image *)mrb_data_get_ptr(mrb, self, &Image_type);

  mrb_value pixels = mrb_ary_new(mrb);
  Color *colours = image->data ? LoadImageColors(*image) : nullptr;
  int32_t count = (int32_t)((uint32_t)image->width * (uint32_t)image->height);
  if (colours == nullptr || count <= 0) {
    if (colours != nullptr) UnloadImageColors(colours);
    return pixels;
  }

  add_shared_buffer(colours, (size_t)count * sizeof(Color), release_colours);
  for (int32_t i = 0; i < count; i++) {
    int arena = mrb_gc_arena_save(mrb);
    Color *colour = &colours[i];
    mrb_value view = mrb_obj_value(mrb_data_object_alloc(mrb, Colour_class, colour, &Colour_type));
    add_owned_object(colour);     // at once: from now on collecting the view releases nothing
    setup_Colour(mrb, view, colour, colour->r, colour->g, colour->b, colour->a);
    mrb_ary_push(mrb, pixels, view);
    mrb_gc_arena_restore(mrb, arena);
  }
  return pixels;
}

static mrb_value
mrb_Image_set_width(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Image_type, &Image::width, KEPT_SYMBOL("@width"));
}

static mrb_value
mrb_Image_set_height(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Image_type, &Image::height, KEPT_SYMBOL("@height"));
}

static mrb_value
mrb_Image_set_mipmaps(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Image_type, &Image::mipmaps, KEPT_SYMBOL("@mipmaps"));
}

static mrb_value
mrb_Image_set_format(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Image_type, &Image::format, KEPT_SYMBOL("@format"));
}

void
append_models_Image(mrb_state *mrb)
{
  Image_class = mrb_define_class(mrb, "Image", mrb->object_class);
  MRB_SET_INSTANCE_TT(Image_class, MRB_TT_DATA);

  mrb_define_method(mrb, Image_class, "initialize", mrb_Image_initialize,  MRB_ARGS_REQ(4));
  mrb_define_method(mrb, Image_class, "data",       mrb_Image_get_data,    MRB_ARGS_NONE());
  mrb_define_method(mrb, Image_class, "width=",     mrb_Image_set_width,   MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Image_class, "height=",    mrb_Image_set_height,  MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Image_class, "mipmaps=",   mrb_Image_set_mipmaps, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Image_class, "format=",    mrb_Image_set_format,  MRB_ARGS_REQ(1));

  load_registration_text(mrb, image_rb, "image.rb");
}
