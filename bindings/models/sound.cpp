// Sound: native storage, initialize and the sample-count setter; reader and to_h in sound.rb.
// Sound.new carries no audio: its stream has no buffer.

#include "bindings/binding.hpp"
#include "bindings/models/sound_rb.h"

// The Ruby class, stored once append_models_Sound has defined it.
struct RClass *Sound_class;
const struct mrb_data_type Sound_type = { "Sound", free_sound };

void
free_sound(mrb_state *mrb, void *pointer)
{
  free_klass(mrb, pointer, "Sound");
}

void
setup_Sound(mrb_state *mrb, mrb_value self, Sound *sound, mrb_int sample_count)
{
  // Only sampleCount and its mirror are set. The stream fields are left as begin_initialize handed
  // them over.
  sound->sampleCount = to_u32(sample_count);
  set_mirror(mrb, self, KEPT_SYMBOL("@sample_count"), mrb_int_value(mrb, sound->sampleCount));
}

static mrb_value
mrb_Sound_initialize(mrb_state *mrb, mrb_value self)
{
  mrb_int sample_count;
  // The single argument is the sample count, matching MRB_ARGS_REQ(1).
  mrb_get_args(mrb, "i", &sample_count);

  Sound *sound = (Sound *)begin_initialize(mrb, self, sizeof(Sound));
  setup_Sound(mrb, self, sound, sample_count);
  return finish_initialize(mrb, self, sound, &Sound_type);
}

static mrb_value
mrb_Sound_set_sample_count(mrb_state *mrb, mrb_value self)
{
  // Goes through the shared integer_setter with the sampleCount field and its @sample_count
  // mirror, so the reader in sound.rb follows the stored count.
  return integer_setter(mrb, self, &Sound_type, &Sound::sampleCount, KEPT_SYMBOL("@sample_count"));
}

void
append_models_Sound(mrb_state *mrb)
{
  Sound_class = mrb_define_class(mrb, "Sound", mrb->object_class);
  MRB_SET_INSTANCE_TT(Sound_class, MRB_TT_DATA);

  mrb_define_method(mrb, Sound_class, "initialize",    mrb_Sound_initialize,       MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Sound_class, "sample_count=", mrb_Sound_set_sample_count, MRB_ARGS_REQ(1));

  load_registration_text(mrb, sound_rb, "sound.rb");
}
