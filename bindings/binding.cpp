// Implementations of the shared helpers declared in binding.hpp.

#include "bindings/binding.hpp"

#include <cstring>

#include <mruby/compile.h>

// A new data object of `klass` owning a copy of `value`; the caller sets its mirrors. The object
// comes first, holding nothing, so that an allocation that raises leaves no copy behind: the
// object without a type is garbage the collector frees alone.
template <class T>
static T *
new_wrapper(mrb_state *mrb, const T &value, struct RClass *klass, const mrb_data_type *type,
            mrb_value *object)
{
  // Made before the copy so that if mrb_malloc raises, no buffer is left behind.
  struct RData *data = mrb_data_object_alloc(mrb, klass, nullptr, nullptr);
  // Plain assignment copies the members; any pointers inside still refer to the same engine data
  // as value.
  T *copy = (T *)mrb_malloc(mrb, sizeof(T));
  *copy = value;
  // Data is set before the type and nothing can raise between them, so once the type is in place
  // the object's free function always has a complete copy to free.
  data->data = copy;
  data->type = type;
  *object = mrb_obj_value(data);
  return copy;
}

// Returns the cached symbol while its name still reads back as kept.name; otherwise interns
// kept.name again and caches the result.
mrb_sym
kept_symbol(mrb_state *mrb, KeptSymbol &kept)
{
  mrb_int length = 0;
  // A zero symbol counts as not yet interned and skips the lookup.
  const char *name = kept.symbol ? mrb_sym_name_len(mrb, kept.symbol, &length) : nullptr;
  if (name == nullptr || (size_t)length != kept.length || memcmp(name, kept.name, kept.length) != 0) {
    // mrb_intern_static does not copy the name, so kept.name must live as long as the state.
    kept.symbol = mrb_intern_static(mrb, kept.name, kept.length);
  }
  return kept.symbol;
}

mrb_value
wrap_result(mrb_state *mrb, const Vector2 &value)
{
  mrb_value object;
  Vector2 *v = new_wrapper(mrb, value, Vector2_class, &Vector2_type, &object);
  setup_Vector2(mrb, object, v, v->x, v->y);
  return object;
}

mrb_value
wrap_result(mrb_state *mrb, const Color &value)
{
  mrb_value object;
  Color *c = new_wrapper(mrb, value, Colour_class, &Colour_type, &object);
  setup_Colour(mrb, object, c, c->r, c->g, c->b, c->a);
  return object;
}

// make_room_for_pixels runs before the wrapper is allocated.
mrb_value
wrap_result(mrb_state *mrb, const Image &value)
{
  make_room_for_pixels(mrb, value);
  mrb_value object;
  Image *i = new_wrapper(mrb, value, Image_class, &Image_type, &object);
  setup_Image(mrb, object, i, i->width, i->height, i->mipmaps, i->format);
  return object;
}

mrb_value
wrap_result(mrb_state *mrb, const Texture2D &value)
{
  mrb_value object;
  Texture2D *t = new_wrapper(mrb, value, Texture2D_class, &Texture2D_type, &object);
  setup_Texture2D(mrb, object, t, t->id, t->width, t->height, t->mipmaps, t->format);
  return object;
}

mrb_value
wrap_result(mrb_state *mrb, const Font &value)
{
  mrb_value object;
  Font *f = new_wrapper(mrb, value, Font_class, &Font_type, &object);
  setup_Font(mrb, object, f, f->baseSize, f->charsCount, f->charsPadding);
  return object;
}

mrb_value
wrap_result(mrb_state *mrb, const Sound &value)
{
  mrb_value object;
  Sound *s = new_wrapper(mrb, value, Sound_class, &Sound_type, &object);
  setup_Sound(mrb, object, s, s->sampleCount);
  return object;
}

// Rectangle has no setup helper, so its four mirrors are set one by one.
mrb_value
wrap_result(mrb_state *mrb, const Rectangle &value)
{
  mrb_value object;
  Rectangle *r = new_wrapper(mrb, value, Rectangle_class, &Rectangle_type, &object);
  // KEPT_SYMBOL supplies a cached symbol, so the name is not interned again on each call.
  set_mirror(mrb, object, KEPT_SYMBOL("@x"),      mrb_float_value(mrb, r->x));
  set_mirror(mrb, object, KEPT_SYMBOL("@y"),      mrb_float_value(mrb, r->y));
  set_mirror(mrb, object, KEPT_SYMBOL("@width"),  mrb_float_value(mrb, r->width));
  set_mirror(mrb, object, KEPT_SYMBOL("@height"), mrb_float_value(mrb, r->height));
  return object;
}

mrb_value
wrap_result(mrb_state *mrb, const RenderTexture2D &value)
{
  mrb_value object;
  RenderTexture2D *t = new_wrapper(mrb, value, RenderTexture2D_class, &RenderTexture2D_type, &object);
  setup_RenderTexture2D(mrb, object, t, t->id, t->texture, t->depth);
  return object;
}

mrb_value
wrap_result(mrb_state *mrb, const Music &value)
{
  mrb_value object;
  Music *m = new_wrapper(mrb, value, Music_class, &Music_type, &object);
  setup_Music(mrb, object, m, m->ctxType, m->looping, m->sampleCount);
  return object;
}

mrb_value
wrap_result(mrb_state *mrb, const Wave &value)
{
  mrb_value object;
  Wave *w = new_wrapper(mrb, value, Wave_class, &Wave_type, &object);
  setup_Wave(mrb, object, w, w->sampleCount, w->sampleRate, w->sampleSize, w->channels);
  return object;
}

Vector2 *
copy_points(mrb_state *mrb, mrb_value points, int *count)
{
  // The first loop only checks types: mrb_data_get_ptr raises on any element that is not a
  // Vector2, before any memory is taken.
  mrb_int length = RARRAY_LEN(points);
  for (mrb_int i = 0; i < length; i++) {
    mrb_data_get_ptr(mrb, mrb_ary_ref(mrb, points, i), &Vector2_type);
  }
  *count = 0;
  // Empty or int-overflowing arrays give NULL with count 0; for 3 points the buffer is
  // 3*sizeof(Vector2) and count becomes 3.
  if (length == 0 || length > INT32_MAX) return NULL;
  // Allocated with malloc, not mrb_malloc, so the caller must release it with free.
  Vector2 *copy = (Vector2 *)malloc((size_t)length*sizeof(Vector2));
  if (copy == NULL) return NULL;
  // DATA_PTR is used unchecked because the first loop already checked every element's type.
  for (mrb_int i = 0; i < length; i++) copy[i] = *(Vector2 *)DATA_PTR(mrb_ary_ref(mrb, points, i));
  *count = (int)length;
  return copy;
}

// Raises on a frozen receiver before allocating; returns zeroed memory for the caller to fill and
// pass to finish_initialize.
void *
begin_initialize(mrb_state *mrb, mrb_value self, size_t size)
{
  mrb_check_frozen(mrb, mrb_obj_ptr(self));
  return mrb_calloc(mrb, 1, size);
}

// On a second initialize the old structure is freed through its own type's dfree; a structure
// whose type has no dfree is not freed.
mrb_value
finish_initialize(mrb_state *mrb, mrb_value self, void *structure, const mrb_data_type *type)
{
  void *old = DATA_PTR(self);
  const mrb_data_type *old_type = DATA_TYPE(self);
  if (old != nullptr && old_type != nullptr && old_type->dfree != nullptr) {
    old_type->dfree(mrb, old);
  }
  // Installs the new structure and type together, replacing whatever the object held.
  mrb_data_init(self, structure, type);
  return self;
}
