// Music: native storage, initialize and setters; readers, to_h and the MUSIC_* context
// constants are in music.rb. Music.new carries no audio: no buffer, no decoder.

#include "bindings/binding.hpp"
#include "bindings/models/music_rb.h"

struct RClass *Music_class;
const struct mrb_data_type Music_type = { "Music", free_music };

void
free_music(mrb_state *mrb, void *pointer)
{
  free_klass(mrb, pointer, "Music");
}

void
setup_Music(mrb_state *mrb, mrb_value self, Music *music,
            mrb_int context_type, mrb_bool looping, mrb_int sample_count)
{
  // The context type is one of the MUSIC_* constants from music.rb.
  music->ctxType = to_i32(context_type);      set_mirror(mrb, self, KEPT_SYMBOL("@context_type"), mrb_int_value(mrb, music->ctxType));
  // Stored as given: the "b" format has already turned any Ruby value into true or false by
  // truthiness, so only nil and false give false.
  music->looping = looping;                   set_mirror(mrb, self, KEPT_SYMBOL("@looping"),      mrb_bool_value(music->looping));
  // The sample count field is unsigned, hence to_u32; the mirror reads the stored value back, so a
  // reader shows what the structure holds.
  music->sampleCount = to_u32(sample_count);  set_mirror(mrb, self, KEPT_SYMBOL("@sample_count"), mrb_int_value(mrb, music->sampleCount));
}

static mrb_value
mrb_Music_initialize(mrb_state *mrb, mrb_value self)
{
  mrb_int context_type, sample_count;
  mrb_bool looping;
  // The argument order is context type, looping, sample count.
  mrb_get_args(mrb, "ibi", &context_type, &looping, &sample_count);

  Music *music = (Music *)begin_initialize(mrb, self, sizeof(Music));
  setup_Music(mrb, self, music, context_type, looping, sample_count);
  // The structure is filled before finish_initialize receives it with Music_type.
  return finish_initialize(mrb, self, music, &Music_type);
}

static mrb_value
mrb_Music_set_context_type(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Music_type, &Music::ctxType, KEPT_SYMBOL("@context_type"));
}

static mrb_value
mrb_Music_set_looping(mrb_state *mrb, mrb_value self)
{
  // Uses bool_setter because looping is the one boolean field; the other two go through
  // integer_setter.
  return bool_setter(mrb, self, &Music_type, &Music::looping, KEPT_SYMBOL("@looping"));
}

static mrb_value
mrb_Music_set_sample_count(mrb_state *mrb, mrb_value self)
{
  // Passes the unsigned field, so integer_setter writes an unsigned member here, while the context
  // type setter writes a signed one.
  return integer_setter(mrb, self, &Music_type, &Music::sampleCount, KEPT_SYMBOL("@sample_count"));
}

void
append_models_Music(mrb_state *mrb)
{
  Music_class = mrb_define_class(mrb, "Music", mrb->object_class);
  MRB_SET_INSTANCE_TT(Music_class, MRB_TT_DATA);

  mrb_define_method(mrb, Music_class, "initialize",    mrb_Music_initialize,       MRB_ARGS_REQ(3));
  mrb_define_method(mrb, Music_class, "context_type=", mrb_Music_set_context_type, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Music_class, "looping=",      mrb_Music_set_looping,      MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Music_class, "sample_count=", mrb_Music_set_sample_count, MRB_ARGS_REQ(1));

  // Loaded last, after the native setters exist, so music.rb may call or redefine them.
  load_registration_text(mrb, music_rb, "music.rb");
}
