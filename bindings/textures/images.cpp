// Kernel methods for images in memory: making them (one colour, gradients, checks, noise),
// copying, editing, drawing into them, reading a pixel, exporting and unloading.
//
// The editing methods take the Image they change: its record gets the new pixels (the old ones
// are released) and its mirrors the new size and format, as the library's functions that take
// an Image pointer do. unload_image releases the pixels and leaves the record without any.

#include <tuple>

#include "bindings/binding.hpp"

// The first argument, the Image the method changes (its record is what "d" answered)
static mrb_value
image_argument(mrb_state *mrb)
{
  // Every caller puts the Image first and calls this only after mrb_get_args has succeeded. Index
  // 0 is therefore the Image object itself, which edited needs in order to rewrite its mirrors.
  return mrb_get_argv(mrb)[0];
}

// After an edit: the mirrors follow the record
static mrb_value
edited(mrb_state *mrb, mrb_value object, Image *image)
{
  // The record's own fields are passed back in, so the object is set up again with whatever width,
  // height, mipmaps and format the edit left. Each edit method answers nil through this.
  setup_Image(mrb, object, image, image->width, image->height, image->mipmaps, image->format);
  return mrb_nil_value();
}

//----------------------------------------------------------------------------------
// Making images
//----------------------------------------------------------------------------------

static mrb_value
mrb_gen_image_colour(mrb_state *mrb, mrb_value self)
{
  mrb_int width, height;
  Color *colour;
  mrb_get_args(mrb, "iid", &width, &height, &colour, &Colour_type);

  return wrap_result(mrb, GenImageColor(to_i32(width), to_i32(height), *colour));
}

static mrb_value
mrb_gen_image_gradient_v(mrb_state *mrb, mrb_value self)
{
  mrb_int width, height;
  Color *top, *bottom;
  mrb_get_args(mrb, "iidd", &width, &height, &top, &Colour_type, &bottom, &Colour_type);

  return wrap_result(mrb, GenImageGradientV(to_i32(width), to_i32(height), *top, *bottom));
}

static mrb_value
mrb_gen_image_gradient_h(mrb_state *mrb, mrb_value self)
{
  mrb_int width, height;
  Color *left, *right;
  mrb_get_args(mrb, "iidd", &width, &height, &left, &Colour_type, &right, &Colour_type);

  return wrap_result(mrb, GenImageGradientH(to_i32(width), to_i32(height), *left, *right));
}

static mrb_value
mrb_gen_image_gradient_radial(mrb_state *mrb, mrb_value self)
{
  mrb_int width, height;
  mrb_float density;
  Color *inner, *outer;
  // Format "iifdd": width and height as Integers, the density as a Float, then the inner and outer
  // Colours.
  mrb_get_args(mrb, "iifdd", &width, &height, &density, &inner, &Colour_type, &outer, &Colour_type);

  return wrap_result(mrb, GenImageGradientRadial(to_i32(width), to_i32(height), to_f32(density), *inner, *outer));
}

static mrb_value
mrb_gen_image_checked(mrb_state *mrb, mrb_value self)
{
  mrb_int width, height, checks_x, checks_y;
  Color *first, *second;
  // Six arguments: the size, the number of checks along x and y, then the two alternating Colours.
  mrb_get_args(mrb, "iiiidd", &width, &height, &checks_x, &checks_y, &first, &Colour_type, &second, &Colour_type);

  return wrap_result(mrb, GenImageChecked(to_i32(width), to_i32(height), to_i32(checks_x), to_i32(checks_y),
                                          *first, *second));
}

static mrb_value
mrb_gen_image_white_noise(mrb_state *mrb, mrb_value self)
{
  mrb_int width, height;
  mrb_float factor;
  mrb_get_args(mrb, "iif", &width, &height, &factor);

  return wrap_result(mrb, GenImageWhiteNoise(to_i32(width), to_i32(height), to_f32(factor)));
}

static mrb_value
mrb_image_copy(mrb_state *mrb, mrb_value self)
{
  Image *image;
  mrb_get_args(mrb, "d", &image, &Image_type);

  // The copy comes back as a new wrapper object, separate from the argument's.
  return wrap_result(mrb, ImageCopy(*image));
}

//----------------------------------------------------------------------------------
// Editing in place
//----------------------------------------------------------------------------------

static mrb_value
mrb_image_crop(mrb_state *mrb, mrb_value self)
{
  Image *image;
  Rectangle *crop;
  mrb_get_args(mrb, "dd", &image, &Image_type, &crop, &Rectangle_type);
  // The object is fetched before the edit because edited needs both the object and the record.
  mrb_value object = image_argument(mrb);

  // ImageCrop gets the record's address, so the crop lands in the record the object holds rather
  // than in a copy.
  ImageCrop(image, *crop);
  return edited(mrb, object, image);
}

static mrb_value
mrb_image_resize(mrb_state *mrb, mrb_value self)
{
  Image *image;
  mrb_int width, height;
  mrb_get_args(mrb, "dii", &image, &Image_type, &width, &height);
  mrb_value object = image_argument(mrb);

  ImageResize(image, to_i32(width), to_i32(height));
  return edited(mrb, object, image);
}

static mrb_value
mrb_image_resize_nn(mrb_state *mrb, mrb_value self)
{
  Image *image;
  mrb_int width, height;
  mrb_get_args(mrb, "dii", &image, &Image_type, &width, &height);
  mrb_value object = image_argument(mrb);

  ImageResizeNN(image, to_i32(width), to_i32(height));
  return edited(mrb, object, image);
}

namespace {

// How an argument after the Image is parsed for an edit that takes a T: its mrb_get_args letter,
// the local it is parsed into (with the data type "d" reads beside it) and what the edit gets.
template <class T> struct EditArgument;

// A Colour parameter is read with "d", which needs two mrb_get_args targets side by side: the
// pointer slot and the data type it is checked against.
template <>
struct EditArgument<Color> {
  static constexpr char LETTER = 'd';
  // mrb_get_args fills this with the address of the Colour object's record.
  Color *parsed;
  auto targets() { return std::tuple<Color **, const mrb_data_type *>(&parsed, &Colour_type); }
  // The edit receives the Colour by value, copied out of that record.
  Color value() const { return *parsed; }
};

// A number: parsed with `Letter` into a `Parsed`, narrowed to what the engine function takes
template <char Letter, class Parsed, class Value, Value (*narrow)(Parsed)>
struct NumberArgument {
  static constexpr char LETTER = Letter;
  Parsed parsed;
  // A number needs only one target, the slot mrb_get_args writes into.
  auto targets() { return std::tuple<Parsed *>(&parsed); }
  // The narrowing runs at edit time. For example, an mrb_float of 1.5 goes through to_f32 before
  // reaching a float parameter.
  Value value() const { return narrow(parsed); }
};

// These two specializations cover every non-Colour parameter the edits below take. A float
// parameter is read with "f", and an int parameter with "i" narrowed by to_i32.
template <> struct EditArgument<float> : NumberArgument<'f', mrb_float, float, to_f32> {};
template <> struct EditArgument<int> : NumberArgument<'i', mrb_int, int32_t, to_i32> {};

} // namespace

// An editing method taking the Image and the arguments `edit` takes after it: parses them in
// order with one mrb_get_args (its format follows from edit's parameters: "d" for the Image and
// each Colour, "f" for a float, "i" for an int), edits the record and mirrors its new size.
template <class... Args>
static mrb_value
edit_image(mrb_state *mrb, void (*edit)(Image *image, Args... arguments))
{
  // The format is built per instantiation from the edit's parameter list. ImageColorReplace(Image
  // *, Color, Color) gives "ddd", ImageColorContrast(Image *, float) gives "df", and a flip with
  // no extra parameter gives "d".
  static constexpr char FORMAT[] = { 'd', EditArgument<Args>::LETTER..., '\0' };
  Image *image;
  // Each element's parsed slot is left for mrb_get_args to fill before value() reads it.
  std::tuple<EditArgument<Args>...> parsed;
  // tuple_cat flattens every argument's targets, in order, into one tuple. For ImageColorReplace
  // that is (Color **, data type, Color **, data type), matching the "dd" pairs of the format.
  auto targets = std::apply([](auto &...argument) { return std::tuple_cat(argument.targets()...); }, parsed);
  // The targets are expanded into the varargs after the Image pair. They point into parsed, which
  // stays alive until the edit has run.
  std::apply([&](auto... target) { mrb_get_args(mrb, FORMAT, &image, &Image_type, target...); }, targets);
  mrb_value object = image_argument(mrb);

  // Each argument's value() is taken in parameter order, and the edit gets the record's address,
  // so it changes the object's own Image.
  std::apply([&](auto &...argument) { edit(image, argument.value()...); }, parsed);
  return edited(mrb, object, image);
}

// Args is deduced from each engine function's signature. A function with a parameter type that has
// no EditArgument specialization fails to compile here.
static mrb_value mrb_image_flip_vertical(mrb_state *mrb, mrb_value self)     { return edit_image(mrb, ImageFlipVertical); }
static mrb_value mrb_image_flip_horizontal(mrb_state *mrb, mrb_value self)   { return edit_image(mrb, ImageFlipHorizontal); }
static mrb_value mrb_image_rotate_cw(mrb_state *mrb, mrb_value self)         { return edit_image(mrb, ImageRotateCW); }
static mrb_value mrb_image_rotate_ccw(mrb_state *mrb, mrb_value self)        { return edit_image(mrb, ImageRotateCCW); }
static mrb_value mrb_image_colour_tint(mrb_state *mrb, mrb_value self)       { return edit_image(mrb, ImageColorTint); }
static mrb_value mrb_image_colour_invert(mrb_state *mrb, mrb_value self)     { return edit_image(mrb, ImageColorInvert); }
static mrb_value mrb_image_colour_grayscale(mrb_state *mrb, mrb_value self)  { return edit_image(mrb, ImageColorGrayscale); }
static mrb_value mrb_image_colour_contrast(mrb_state *mrb, mrb_value self)   { return edit_image(mrb, ImageColorContrast); }
static mrb_value mrb_image_colour_brightness(mrb_state *mrb, mrb_value self) { return edit_image(mrb, ImageColorBrightness); }
static mrb_value mrb_image_colour_replace(mrb_state *mrb, mrb_value self)    { return edit_image(mrb, ImageColorReplace); }

static mrb_value
mrb_image_draw(mrb_state *mrb, mrb_value self)
{
  Image *image;
  Image *source;
  Rectangle *source_rec, *destination_rec;
  Color *tint;
  mrb_get_args(mrb, "ddddd", &image, &Image_type, &source, &Image_type, &source_rec, &Rectangle_type,
               &destination_rec, &Rectangle_type, &tint, &Colour_type);
  mrb_value object = image_argument(mrb);

  // Only the destination record is changed; the source Image and both Rectangles are passed by
  // value.
  ImageDraw(image, *source, *source_rec, *destination_rec, *tint);
  return edited(mrb, object, image);
}

static mrb_value
mrb_image_draw_rectangle(mrb_state *mrb, mrb_value self)
{
  Image *image;
  mrb_int x, y, width, height;
  Color *colour;
  // Format "diiiid": the Image, the rectangle's x, y, width and height as Integers, then the fill
  // Colour.
  mrb_get_args(mrb, "diiiid", &image, &Image_type, &x, &y, &width, &height, &colour, &Colour_type);
  mrb_value object = image_argument(mrb);

  ImageDrawRectangle(image, to_i32(x), to_i32(y), to_i32(width), to_i32(height), *colour);
  return edited(mrb, object, image);
}

static mrb_value
mrb_image_draw_text(mrb_state *mrb, mrb_value self)
{
  Image *image;
  mrb_value text;
  mrb_int x, y, size;
  Color *colour;
  mrb_get_args(mrb, "dSiiid", &image, &Image_type, &text, &x, &y, &size, &colour, &Colour_type);
  mrb_value object = image_argument(mrb);
  // The text is converted after the Image object is fetched, and an embedded NUL raises before the
  // Image is touched.
  const char *bytes = mrb_str_to_cstr(mrb, text);

  ImageDrawText(image, bytes, to_i32(x), to_i32(y), to_i32(size), *colour);
  return edited(mrb, object, image);
}

//----------------------------------------------------------------------------------
// Reading, exporting, unloading
//----------------------------------------------------------------------------------

static mrb_value
mrb_get_image_colour(mrb_state *mrb, mrb_value self)
{
  Image *image;
  mrb_int x, y;
  mrb_get_args(mrb, "dii", &image, &Image_type, &x, &y);

  // The pixel at (x, y) comes back as a new Colour object.
  return wrap_result(mrb, GetImageColor(*image, to_i32(x), to_i32(y)));
}

static mrb_value
mrb_export_image(mrb_state *mrb, mrb_value self)
{
  Image *image;
  const char *path;
  mrb_get_args(mrb, "dz", &image, &Image_type, &path);

  // ExportImage's success flag becomes a Ruby true or false.
  return bool_result(ExportImage(*image, path));
}

// The record keeps its size and format but no pixels: it draws, exports and edits nothing
static mrb_value
mrb_unload_image(mrb_state *mrb, mrb_value self)
{
  Image *image;
  mrb_get_args(mrb, "d", &image, &Image_type);

  UnloadImage(*image);
  // The pointer is cleared right after the release, so the record never holds the address of freed
  // pixels.
  image->data = NULL;
  return mrb_nil_value();
}

void
append_textures_images(mrb_state *mrb)
{
  // All of these become Kernel methods callable without a receiver.
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "gen_image_colour",          mrb_gen_image_colour,          MRB_ARGS_REQ(3));
  mrb_define_method(mrb, k, "gen_image_gradient_v",      mrb_gen_image_gradient_v,      MRB_ARGS_REQ(4));
  mrb_define_method(mrb, k, "gen_image_gradient_h",      mrb_gen_image_gradient_h,      MRB_ARGS_REQ(4));
  mrb_define_method(mrb, k, "gen_image_gradient_radial", mrb_gen_image_gradient_radial, MRB_ARGS_REQ(5));
  mrb_define_method(mrb, k, "gen_image_checked",         mrb_gen_image_checked,         MRB_ARGS_REQ(6));
  mrb_define_method(mrb, k, "gen_image_white_noise",     mrb_gen_image_white_noise,     MRB_ARGS_REQ(3));
  mrb_define_method(mrb, k, "image_copy",                mrb_image_copy,                MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "image_crop",                mrb_image_crop,                MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "image_resize",              mrb_image_resize,              MRB_ARGS_REQ(3));
  mrb_define_method(mrb, k, "image_resize_nn",           mrb_image_resize_nn,           MRB_ARGS_REQ(3));
  // For the edits built by edit_image, each arity is 1 for the Image plus one per engine parameter
  // after it, matching the generated format.
  mrb_define_method(mrb, k, "image_flip_vertical",       mrb_image_flip_vertical,       MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "image_flip_horizontal",     mrb_image_flip_horizontal,     MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "image_rotate_cw",           mrb_image_rotate_cw,           MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "image_rotate_ccw",          mrb_image_rotate_ccw,          MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "image_colour_tint",         mrb_image_colour_tint,         MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "image_colour_invert",       mrb_image_colour_invert,       MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "image_colour_grayscale",    mrb_image_colour_grayscale,    MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "image_colour_contrast",     mrb_image_colour_contrast,     MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "image_colour_brightness",   mrb_image_colour_brightness,   MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "image_colour_replace",      mrb_image_colour_replace,      MRB_ARGS_REQ(3));
  mrb_define_method(mrb, k, "image_draw",                mrb_image_draw,                MRB_ARGS_REQ(5));
  mrb_define_method(mrb, k, "image_draw_rectangle",      mrb_image_draw_rectangle,      MRB_ARGS_REQ(6));
  mrb_define_method(mrb, k, "image_draw_text",           mrb_image_draw_text,           MRB_ARGS_REQ(6));
  mrb_define_method(mrb, k, "get_image_colour",          mrb_get_image_colour,          MRB_ARGS_REQ(3));
  mrb_define_method(mrb, k, "export_image",              mrb_export_image,              MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "unload_image",              mrb_unload_image,              MRB_ARGS_REQ(1));
}
