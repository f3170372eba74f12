// Wave: native storage, initialize and the setters; readers and to_h in wave.rb.
// Wave.new carries no samples. A wave from load_wave or wave_copy owns its samples: nothing else
// points at them, so they go when its wrapper is collected, or at unload_wave.

#include "bindings/binding.hpp"
#include "bindings/models/wave_rb.h"

// The Ruby class, stored once append_models_Wave has defined it.
struct RClass *Wave_class;
const struct mrb_data_type Wave_type = { "Wave", free_wave };

void
free_wave(mrb_state *mrb, void *pointer)
{
  // The samples pointer is read before free_klass receives the record's storage, since the record
  // cannot be read after that. A null pointer, for an object whose initialize never ran, gives no
  // samples.
  void *samples = pointer ? ((Wave *)pointer)->data : nullptr;
  // UnloadWave needs only the data pointer, so the other fields are zero. It runs only when
  // free_klass reports true and there are samples to release.
  if (free_klass(mrb, pointer, "Wave") && samples != nullptr) UnloadWave(Wave{ 0, 0, 0, 0, samples });
}

// Sets the four format fields and their mirrors. data is never set here, so samples come only from
// the code that loads or copies waves.
void
setup_Wave(mrb_state *mrb, mrb_value self, Wave *wave,
           mrb_int sample_count, mrb_int sample_rate, mrb_int sample_size, mrb_int channels)
{
  wave->sampleCount = to_u32(sample_count);  set_mirror(mrb, self, KEPT_SYMBOL("@sample_count"), mrb_int_value(mrb, wave->sampleCount));
  wave->sampleRate = to_u32(sample_rate);    set_mirror(mrb, self, KEPT_SYMBOL("@sample_rate"),  mrb_int_value(mrb, wave->sampleRate));
  wave->sampleSize = to_u32(sample_size);    set_mirror(mrb, self, KEPT_SYMBOL("@sample_size"),  mrb_int_value(mrb, wave->sampleSize));
  wave->channels = to_u32(channels);         set_mirror(mrb, self, KEPT_SYMBOL("@channels"),     mrb_int_value(mrb, wave->channels));
}

static mrb_value
mrb_Wave_initialize(mrb_state *mrb, mrb_value self)
{
  mrb_int sample_count, sample_rate, sample_size, channels;
  // Arguments come in the order sample count, sample rate, sample size, channels: four integers,
  // matching MRB_ARGS_REQ(4).
  mrb_get_args(mrb, "iiii", &sample_count, &sample_rate, &sample_size, &channels);

  Wave *wave = (Wave *)begin_initialize(mrb, self, sizeof(Wave));
  setup_Wave(mrb, self, wave, sample_count, sample_rate, sample_size, channels);
  return finish_initialize(mrb, self, wave, &Wave_type);
}

static mrb_value
mrb_Wave_set_sample_count(mrb_state *mrb, mrb_value self)
{
  // Each setter writes one field through the shared integer_setter and refreshes its mirror. The
  // samples pointer is passed to none of them.
  return integer_setter(mrb, self, &Wave_type, &Wave::sampleCount, KEPT_SYMBOL("@sample_count"));
}

static mrb_value
mrb_Wave_set_sample_rate(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Wave_type, &Wave::sampleRate, KEPT_SYMBOL("@sample_rate"));
}

static mrb_value
mrb_Wave_set_sample_size(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Wave_type, &Wave::sampleSize, KEPT_SYMBOL("@sample_size"));
}

static mrb_value
mrb_Wave_set_channels(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &Wave_type, &Wave::channels, KEPT_SYMBOL("@channels"));
}

void
append_models_Wave(mrb_state *mrb)
{
  Wave_class = mrb_define_class(mrb, "Wave", mrb->object_class);
  MRB_SET_INSTANCE_TT(Wave_class, MRB_TT_DATA);

  mrb_define_method(mrb, Wave_class, "initialize",    mrb_Wave_initialize,       MRB_ARGS_REQ(4));
  mrb_define_method(mrb, Wave_class, "sample_count=", mrb_Wave_set_sample_count, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Wave_class, "sample_rate=",  mrb_Wave_set_sample_rate,  MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Wave_class, "sample_size=",  mrb_Wave_set_sample_size,  MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Wave_class, "channels=",     mrb_Wave_set_channels,     MRB_ARGS_REQ(1));

  // The Ruby text is loaded last, once initialize and every setter are defined on the class.
  load_registration_text(mrb, wave_rb, "wave.rb");
}
