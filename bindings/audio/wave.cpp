// Kernel methods for waves: samples in memory to edit, export and make sounds of. wave_crop and
// wave_format change the wave in place (the mirrors follow); a wave that was unloaded, or whose
// fields a script changed, is refused with a warning.

#include "bindings/binding.hpp"

static mrb_value
mrb_load_wave(mrb_state *mrb, mrb_value self)
{
  const char *file_name;
  mrb_get_args(mrb, "z", &file_name);

  return wrap_result(mrb, LoadWave(file_name));
}

static mrb_value
mrb_load_sound_from_wave(mrb_state *mrb, mrb_value self)
{
  Wave *wave;
  mrb_get_args(mrb, "d", &wave, &Wave_type);

  return wrap_result(mrb, LoadSoundFromWave(*wave));
}

// Frees the samples; the wrapper keeps its fields but no longer points at them
static mrb_value
mrb_unload_wave(mrb_state *mrb, mrb_value self)
{
  Wave *wave;
  mrb_get_args(mrb, "d", &wave, &Wave_type);

  UnloadWave(*wave);
  wave->data = NULL;
  return mrb_nil_value();
}

static mrb_value
mrb_export_wave(mrb_state *mrb, mrb_value self)
{
  Wave *wave;
  const char *file_name;
  mrb_get_args(mrb, "dz", &wave, &Wave_type, &file_name);

  return bool_result(ExportWave(*wave, file_name));
}

static mrb_value
mrb_wave_copy(mrb_state *mrb, mrb_value self)
{
  Wave *wave;
  mrb_get_args(mrb, "d", &wave, &Wave_type);

  return wrap_result(mrb, WaveCopy(*wave));
}

// The wave's mirrors after the engine changed it in place (`object` is the wave's wrapper, the
// first argument)
static void
mirror_wave(mrb_state *mrb, mrb_value object, Wave *wave)
{
  setup_Wave(mrb, object, wave, wave->sampleCount, wave->sampleRate, wave->sampleSize, wave->channels);
}

static mrb_value
mrb_wave_crop(mrb_state *mrb, mrb_value self)
{
  Wave *wave;
  mrb_int init_sample, final_sample;
  mrb_get_args(mrb, "dii", &wave, &Wave_type, &init_sample, &final_sample);
  mrb_value object = mrb_get_argv(mrb)[0];

  WaveCrop(wave, to_i32(init_sample), to_i32(final_sample));
  mirror_wave(mrb, object, wave);
  return mrb_nil_value();
}

static mrb_value
mrb_wave_format(mrb_state *mrb, mrb_value self)
{
  Wave *wave;
  mrb_int sample_rate, sample_size, channels;
  mrb_get_args(mrb, "diii", &wave, &Wave_type, &sample_rate, &sample_size, &channels);
  mrb_value object = mrb_get_argv(mrb)[0];

  WaveFormat(wave, to_i32(sample_rate), to_i32(sample_size), to_i32(channels));
  mirror_wave(mrb, object, wave);
  return mrb_nil_value();
}

void
append_audio_wave(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "load_wave",            mrb_load_wave,            MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "load_sound_from_wave", mrb_load_sound_from_wave, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "unload_wave",          mrb_unload_wave,          MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "export_wave",          mrb_export_wave,          MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "wave_copy",            mrb_wave_copy,            MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "wave_crop",            mrb_wave_crop,            MRB_ARGS_REQ(3));
  mrb_define_method(mrb, k, "wave_format",          mrb_wave_format,          MRB_ARGS_REQ(4));
}
