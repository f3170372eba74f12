// Kernel methods for the audio device.
// Each method parses its arguments, makes one engine call and returns its result.

#include "bindings/binding.hpp"

// Takes no arguments and returns nil; the device state lives in the engine.
static mrb_value
mrb_init_audio_device(mrb_state *mrb, mrb_value self)
{
  InitAudioDevice();
  return mrb_nil_value();
}

static mrb_value
mrb_close_audio_device(mrb_state *mrb, mrb_value self)
{
  CloseAudioDevice();
  return mrb_nil_value();
}

// bool_result turns the engine's answer into Ruby true or false.
static mrb_value
mrb_is_audio_device_ready(mrb_state *mrb, mrb_value self)
{
  return bool_result(IsAudioDeviceReady());
}

static mrb_value
mrb_set_master_volume(mrb_state *mrb, mrb_value self)
{
  // The "f" format fills an mruby float, which to_f32 narrows to the engine's float type.
  mrb_float volume;
  mrb_get_args(mrb, "f", &volume);

  SetMasterVolume(to_f32(volume));
  return mrb_nil_value();
}

// Defines the methods on Kernel so scripts call them without a receiver; each arity matches its
// mrb_get_args format.
void
append_audio_device(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "init_audio_device",      mrb_init_audio_device,     MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "close_audio_device",     mrb_close_audio_device,    MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "is_audio_device_ready?", mrb_is_audio_device_ready, MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "set_master_volume",      mrb_set_master_volume,     MRB_ARGS_REQ(1));
}
