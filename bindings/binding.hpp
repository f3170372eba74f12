// The shared helpers of the binding layer: narrowing rules, mirrors, wrapper results,
// value-class initialisation and setters, and registration texts. Every binding file
// includes this one header; none spells these rules out again.
//
// Hazard: the interpreter (interpreter/build_config.rb) is built as C and raises by longjmp. No C++ object with a destructor
// may be alive across an mruby call that can raise (mrb_get_args, mrb_data_get_ptr, mrb_raise,
// allocation). Parse into plain locals first, then act.
#pragma once

#include <cstdint>
#include <cstdlib>

#include <mruby.h>
#include <mruby/array.h>
#include <mruby/class.h>
#include <mruby/data.h>
#include <mruby/string.h>
#include <mruby/variable.h>

#include "engine.h"
#include "script/loader.h"
#include "bindings/registration.hpp"
#include "bindings/registry.hpp"

//----------------------------------------------------------------------------------
// Narrowing: what a parsed script number becomes in a game-library field or parameter
//----------------------------------------------------------------------------------

inline int32_t  to_i32(mrb_int v)   { return (int32_t)(uint32_t)(uint64_t)v; }   // low 32 bits
inline uint32_t to_u32(mrb_int v)   { return (uint32_t)(uint64_t)v; }            // low 32 bits
inline uint8_t  to_u8(mrb_int v)    { return (uint8_t)(uint64_t)v; }             // low 8 bits
inline float    to_f32(mrb_float v) { return (float)v; }                         // nearest single

//----------------------------------------------------------------------------------
// Results
//----------------------------------------------------------------------------------

inline mrb_value int_result(mrb_state *mrb, int value)             { return mrb_int_value(mrb, value); }
inline mrb_value uint_result(mrb_state *mrb, unsigned int value)   { return mrb_int_value(mrb, (mrb_int)value); }
inline mrb_value float_result(mrb_state *mrb, double value)        { return mrb_float_value(mrb, value); }
inline mrb_value bool_result(bool value)                           { return mrb_bool_value(value); }

// A new String copied from a game-library C string; an absent string gives "".
inline mrb_value
string_result(mrb_state *mrb, const char *text)
{
  return mrb_str_new_cstr(mrb, text ? text : "");
}

//----------------------------------------------------------------------------------
// Mirrors: the instance variables that copy a structure's fields for the script readers
//----------------------------------------------------------------------------------

// A name interned once and kept between calls: interning hashes and looks the name up on every
// call, which cost a setter more than everything else it does. The symbol is checked against
// its name before each use, since a later interpreter (a restart under --watch) numbers its
// symbols anew.
struct KeptSymbol {
  const char *name;
  size_t length;
  mrb_sym symbol;
};

mrb_sym kept_symbol(mrb_state *mrb, KeptSymbol &kept);

// A kept symbol of its own for the place where it is written: KEPT_SYMBOL("@x"). (Each lambda
// is a type of its own, so each use has its own static.)
#define KEPT_SYMBOL(literal) \
  ([]() -> KeptSymbol & { static KeptSymbol kept = { literal, sizeof(literal) - 1, 0 }; return kept; }())

inline void
set_mirror(mrb_state *mrb, mrb_value self, KeptSymbol &name, mrb_value value)
{
  mrb_iv_set(mrb, self, kept_symbol(mrb, name), value);
}

//----------------------------------------------------------------------------------
// The value classes: descriptors, class globals, free and setup functions
//----------------------------------------------------------------------------------

extern const struct mrb_data_type Camera2D_type, Colour_type, Font_type, Image_type, Music_type,
                                  Rectangle_type, Sound_type, Texture2D_type, Vector2_type;
extern struct RClass *Camera2D_class, *Colour_class, *Font_class, *Image_class, *Music_class,
                     *Rectangle_class, *Sound_class, *Texture2D_class, *Vector2_class;

void free_camera2d(mrb_state *mrb, void *pointer);
void free_colour(mrb_state *mrb, void *pointer);
void free_font(mrb_state *mrb, void *pointer);
void free_image(mrb_state *mrb, void *pointer);
void free_music(mrb_state *mrb, void *pointer);
void free_rectangle(mrb_state *mrb, void *pointer);
void free_sound(mrb_state *mrb, void *pointer);
void free_texture2d(mrb_state *mrb, void *pointer);
void free_vector(mrb_state *mrb, void *pointer);

// Wave, the value class of samples in memory
extern const struct mrb_data_type Wave_type;
extern struct RClass *Wave_class;
void free_wave(mrb_state *mrb, void *pointer);
void setup_Wave(mrb_state *mrb, mrb_value self, Wave *wave,
                mrb_int sample_count, mrb_int sample_rate, mrb_int sample_size, mrb_int channels);

// Each stores the given values narrowed into the structure, in field order, and mirrors
// the stored values.
void setup_Vector2(mrb_state *mrb, mrb_value self, Vector2 *vector, mrb_float x, mrb_float y);
void setup_Colour(mrb_state *mrb, mrb_value self, Color *colour,
                  mrb_int red, mrb_int green, mrb_int blue, mrb_int alpha);
void setup_Image(mrb_state *mrb, mrb_value self, Image *image,
                 mrb_int width, mrb_int height, mrb_int mipmaps, mrb_int format);
void setup_Texture2D(mrb_state *mrb, mrb_value self, Texture2D *texture,
                     mrb_int id, mrb_int width, mrb_int height, mrb_int mipmaps, mrb_int format);
void setup_Font(mrb_state *mrb, mrb_value self, Font *font,
                mrb_int base_size, mrb_int chars_count, mrb_int chars_padding);
void setup_Sound(mrb_state *mrb, mrb_value self, Sound *sound, mrb_int sample_count);
void setup_Music(mrb_state *mrb, mrb_value self, Music *music,
                 mrb_int context_type, mrb_bool looping, mrb_int sample_count);

// The texture value classes beyond the first nine: render targets and n-patch descriptions.
// Their nested records are mirrored as copies (a Texture2D, a Rectangle).
extern const struct mrb_data_type RenderTexture2D_type, NPatchInfo_type;
extern struct RClass *RenderTexture2D_class, *NPatchInfo_class;
void free_render_texture2d(mrb_state *mrb, void *pointer);
void free_npatch_info(mrb_state *mrb, void *pointer);
void setup_RenderTexture2D(mrb_state *mrb, mrb_value self, RenderTexture2D *target,
                           mrb_int id, const Texture2D &texture, const Texture2D &depth);
void setup_NPatchInfo(mrb_state *mrb, mrb_value self, NPatchInfo *info, const Rectangle &source,
                      mrb_int left, mrb_int top, mrb_int right, mrb_int bottom, mrb_int layout);

//----------------------------------------------------------------------------------
// Wrapper results: a new object owning a copy of a structure the game library returned.
// Neither new nor initialize runs; the copy is not entered in the ownership registry.
// An Image result also takes the image's pixels: they are released with the wrapper.
//----------------------------------------------------------------------------------

mrb_value wrap_result(mrb_state *mrb, const Vector2 &value);
mrb_value wrap_result(mrb_state *mrb, const Color &value);
mrb_value wrap_result(mrb_state *mrb, const Image &value);
// Before an Image result takes its pixels: collects garbage once many pixels were taken.
void make_room_for_pixels(mrb_state *mrb, const Image &image);
mrb_value wrap_result(mrb_state *mrb, const Texture2D &value);
mrb_value wrap_result(mrb_state *mrb, const Font &value);
mrb_value wrap_result(mrb_state *mrb, const Sound &value);
mrb_value wrap_result(mrb_state *mrb, const Music &value);
mrb_value wrap_result(mrb_state *mrb, const Rectangle &value);
// A Wave result takes the wave's samples: they are released with the wrapper.
mrb_value wrap_result(mrb_state *mrb, const Wave &value);

//----------------------------------------------------------------------------------
// Arrays of points
//----------------------------------------------------------------------------------

// Checks that every element of `points` (an Array) is a Vector2, raising as "d" does, then
// answers a copy of their structures in C memory for one engine call (the caller frees it), with
// their count; NULL with count 0 for an empty Array, and when memory runs out.
Vector2 *copy_points(mrb_state *mrb, mrb_value points, int *count);
mrb_value wrap_result(mrb_state *mrb, const RenderTexture2D &value);

//----------------------------------------------------------------------------------
// Value-class initialize and setters
//----------------------------------------------------------------------------------

// The first step of every initialize after its arguments are parsed: refuses a frozen object
// before anything changes and answers a new zeroed structure. The object keeps the structure it
// had until finish_initialize, so an initialize that fails on the way leaves it as it was (a
// structure it was filling when memory ran out is lost).
void *begin_initialize(mrb_state *mrb, mrb_value self, size_t size);

// The last step: releases the structure the object held, through the class's free function as
// collection would, and gives the object `structure` under `type`. Raises nothing.
mrb_value finish_initialize(mrb_state *mrb, mrb_value self, void *structure, const mrb_data_type *type);

// Setter of an integer field: stores the parsed Integer narrowed to the field's type, mirrors
// the Integer as given and answers the stored value (zero-extended when unsigned).
template <class Struct, class Field>
mrb_value
integer_setter(mrb_state *mrb, mrb_value self, const mrb_data_type *type,
               Field Struct::*field, KeptSymbol &mirror)
{
  mrb_int value;
  mrb_get_args(mrb, "i", &value);

  Struct *structure = (Struct *)mrb_data_get_ptr(mrb, self, type);
  set_mirror(mrb, self, mirror, mrb_int_value(mrb, value));
  structure->*field = (Field)value;
  return mrb_int_value(mrb, (mrb_int)(structure->*field));
}

// Setter of a float field: stores the nearest single-precision value, mirrors and answers
// the parsed double.
template <class Struct>
mrb_value
float_setter(mrb_state *mrb, mrb_value self, const mrb_data_type *type,
             float Struct::*field, KeptSymbol &mirror)
{
  mrb_float value;
  mrb_get_args(mrb, "f", &value);

  Struct *structure = (Struct *)mrb_data_get_ptr(mrb, self, type);
  set_mirror(mrb, self, mirror, mrb_float_value(mrb, value));
  structure->*field = to_f32(value);
  return mrb_float_value(mrb, value);
}

// Setter of a bool field: stores the argument's truth value, mirrors and answers it.
template <class Struct>
mrb_value
bool_setter(mrb_state *mrb, mrb_value self, const mrb_data_type *type,
            bool Struct::*field, KeptSymbol &mirror)
{
  mrb_bool value;
  mrb_get_args(mrb, "b", &value);

  Struct *structure = (Struct *)mrb_data_get_ptr(mrb, self, type);
  set_mirror(mrb, self, mirror, mrb_bool_value(value));
  structure->*field = value;
  return mrb_bool_value(structure->*field);
}

//----------------------------------------------------------------------------------
// Registration texts
//----------------------------------------------------------------------------------

// load_registration_text, which runs an extension or constant text: the script loader's
// (script/loader.h, included above).
