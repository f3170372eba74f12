// Kernel methods for sound effects: load, play on the sound's own buffer or on the shared
// channels, and adjust. A Sound arrives as a copy of the wrapper's record; the engine ignores
// records whose buffer is gone (unloaded, failed load, Sound.new).

#include "bindings/binding.hpp"

// Loads from a path and returns a new Sound wrapper built by wrap_result, with its mirrors set.
static mrb_value
mrb_load_sound(mrb_state *mrb, mrb_value self)
{
  const char *path;
  mrb_get_args(mrb, "z", &path);

  // wrap_result runs even when loading fails, so the script always gets a wrapper back, never nil.
  return wrap_result(mrb, LoadSound(path));
}

static mrb_value
mrb_unload_sound(mrb_state *mrb, mrb_value self)
{
  Sound *sound;
  mrb_get_args(mrb, "d", &sound, &Sound_type);

  // The wrapper keeps its record unchanged after this; only the engine's buffer is released.
  UnloadSound(*sound);
  return mrb_nil_value();
}

static mrb_value
mrb_play_sound(mrb_state *mrb, mrb_value self)
{
  Sound *sound;
  mrb_get_args(mrb, "d", &sound, &Sound_type);

  // The record is passed by value, so playback state changes only in the engine, never in the
  // wrapper.
  PlaySound(*sound);
  return mrb_nil_value();
}

static mrb_value
mrb_stop_sound(mrb_state *mrb, mrb_value self)
{
  Sound *sound;
  mrb_get_args(mrb, "d", &sound, &Sound_type);

  StopSound(*sound);
  return mrb_nil_value();
}

static mrb_value
mrb_pause_sound(mrb_state *mrb, mrb_value self)
{
  Sound *sound;
  mrb_get_args(mrb, "d", &sound, &Sound_type);

  PauseSound(*sound);
  return mrb_nil_value();
}

static mrb_value
mrb_resume_sound(mrb_state *mrb, mrb_value self)
{
  Sound *sound;
  mrb_get_args(mrb, "d", &sound, &Sound_type);

  ResumeSound(*sound);
  return mrb_nil_value();
}

static mrb_value
mrb_play_sound_multi(mrb_state *mrb, mrb_value self)
{
  Sound *sound;
  mrb_get_args(mrb, "d", &sound, &Sound_type);

  // Unlike play_sound, this goes to the shared channels rather than the sound's own buffer.
  PlaySoundMulti(*sound);
  return mrb_nil_value();
}

static mrb_value
mrb_stop_sound_multi(mrb_state *mrb, mrb_value self)
{
  // Takes no Sound, so it cannot single out one sound's channels on the shared set.
  StopSoundMulti();
  return mrb_nil_value();
}

static mrb_value
mrb_get_sounds_playing(mrb_state *mrb, mrb_value self)
{
  // int_result converts the engine's count of sounds playing on the shared channels to a Ruby
  // Integer.
  return int_result(mrb, GetSoundsPlaying());
}

static mrb_value
mrb_is_sound_playing(mrb_state *mrb, mrb_value self)
{
  Sound *sound;
  mrb_get_args(mrb, "d", &sound, &Sound_type);

  // bool_result turns the engine's answer into Ruby true or false.
  return bool_result(IsSoundPlaying(*sound));
}

static mrb_value
mrb_set_sound_volume(mrb_state *mrb, mrb_value self)
{
  Sound *sound;
  mrb_float volume;
  mrb_get_args(mrb, "df", &sound, &Sound_type, &volume);

  // "df" takes the Sound wrapper then a number; to_f32 narrows it to the engine's float type.
  SetSoundVolume(*sound, to_f32(volume));
  return mrb_nil_value();
}

static mrb_value
mrb_set_sound_pitch(mrb_state *mrb, mrb_value self)
{
  Sound *sound;
  mrb_float pitch;
  mrb_get_args(mrb, "df", &sound, &Sound_type, &pitch);

  SetSoundPitch(*sound, to_f32(pitch));
  return mrb_nil_value();
}

// Defines twelve Kernel methods; stop_sound_multi and get_sounds_playing take no argument, the two
// setters take a Sound and a number.
void
append_audio_sound(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "load_sound",         mrb_load_sound,         MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "unload_sound",       mrb_unload_sound,       MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "play_sound",         mrb_play_sound,         MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "stop_sound",         mrb_stop_sound,         MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "pause_sound",        mrb_pause_sound,        MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "resume_sound",       mrb_resume_sound,       MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "play_sound_multi",   mrb_play_sound_multi,   MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "stop_sound_multi",   mrb_stop_sound_multi,   MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "get_sounds_playing", mrb_get_sounds_playing, MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "is_sound_playing?",  mrb_is_sound_playing,   MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "set_sound_volume",   mrb_set_sound_volume,   MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "set_sound_pitch",    mrb_set_sound_pitch,    MRB_ARGS_REQ(2));
}
