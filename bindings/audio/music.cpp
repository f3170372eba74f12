// Kernel methods for streamed music. A Music arrives as a copy of the wrapper's record; the
// engine ignores records whose stream is gone (unloaded, failed load, Music.new).
// update_music_stream must be called every frame: it decodes the next pieces.

#include "bindings/binding.hpp"

// The "z" format hands over the String as a NUL-terminated C string; wrap_result boxes whatever
// Music comes back in a new wrapper with its mirrors set.
static mrb_value
mrb_load_music_stream(mrb_state *mrb, mrb_value self)
{
  const char *path;
  mrb_get_args(mrb, "z", &path);

  return wrap_result(mrb, LoadMusicStream(path));
}

// Nothing in the wrapper is cleared afterwards, unlike unload_wave, which nulls its sample
// pointer.
static mrb_value
mrb_unload_music_stream(mrb_state *mrb, mrb_value self)
{
  Music *music;
  // The "d" format raises unless the argument is a data object of Music_type; music then points at
  // the wrapper's own record, which is passed to the engine by value.
  mrb_get_args(mrb, "d", &music, &Music_type);

  UnloadMusicStream(*music);
  return mrb_nil_value();
}

static mrb_value
mrb_play_music_stream(mrb_state *mrb, mrb_value self)
{
  Music *music;
  mrb_get_args(mrb, "d", &music, &Music_type);

  PlayMusicStream(*music);
  return mrb_nil_value();
}

static mrb_value
mrb_is_music_playing(mrb_state *mrb, mrb_value self)
{
  Music *music;
  mrb_get_args(mrb, "d", &music, &Music_type);

  return bool_result(IsMusicPlaying(*music));
}

// Any state this call advances is kept by the engine, since the wrapper's record is passed by
// value and nothing is written back into it.
static mrb_value
mrb_update_music_stream(mrb_state *mrb, mrb_value self)
{
  Music *music;
  mrb_get_args(mrb, "d", &music, &Music_type);

  UpdateMusicStream(*music);
  return mrb_nil_value();
}

static mrb_value
mrb_stop_music_stream(mrb_state *mrb, mrb_value self)
{
  Music *music;
  mrb_get_args(mrb, "d", &music, &Music_type);

  StopMusicStream(*music);
  return mrb_nil_value();
}

static mrb_value
mrb_pause_music_stream(mrb_state *mrb, mrb_value self)
{
  Music *music;
  mrb_get_args(mrb, "d", &music, &Music_type);

  PauseMusicStream(*music);
  return mrb_nil_value();
}

static mrb_value
mrb_resume_music_stream(mrb_state *mrb, mrb_value self)
{
  Music *music;
  mrb_get_args(mrb, "d", &music, &Music_type);

  ResumeMusicStream(*music);
  return mrb_nil_value();
}

static mrb_value
mrb_set_music_volume(mrb_state *mrb, mrb_value self)
{
  Music *music;
  mrb_float volume;
  // The wrapper comes first and the number second, matching the arity of 2 registered below.
  mrb_get_args(mrb, "df", &music, &Music_type, &volume);

  // to_f32 narrows the mruby float to the engine's float type before the call.
  SetMusicVolume(*music, to_f32(volume));
  return mrb_nil_value();
}

static mrb_value
mrb_set_music_pitch(mrb_state *mrb, mrb_value self)
{
  Music *music;
  mrb_float pitch;
  mrb_get_args(mrb, "df", &music, &Music_type, &pitch);

  SetMusicPitch(*music, to_f32(pitch));
  return mrb_nil_value();
}

static mrb_value
mrb_get_music_time_length(mrb_state *mrb, mrb_value self)
{
  Music *music;
  mrb_get_args(mrb, "d", &music, &Music_type);

  // float_result returns the engine's value as a new Ruby Float.
  return float_result(mrb, GetMusicTimeLength(*music));
}

static mrb_value
mrb_get_music_time_played(mrb_state *mrb, mrb_value self)
{
  Music *music;
  mrb_get_args(mrb, "d", &music, &Music_type);

  return float_result(mrb, GetMusicTimePlayed(*music));
}

// Defines twelve Kernel methods; every one but the two setters takes just the Music, which is why
// they register one required argument.
void
append_audio_music(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "load_music_stream",     mrb_load_music_stream,     MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "unload_music_stream",   mrb_unload_music_stream,   MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "play_music_stream",     mrb_play_music_stream,     MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "is_music_playing?",     mrb_is_music_playing,      MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "update_music_stream",   mrb_update_music_stream,   MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "stop_music_stream",     mrb_stop_music_stream,     MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "pause_music_stream",    mrb_pause_music_stream,    MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "resume_music_stream",   mrb_resume_music_stream,   MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "set_music_volume",      mrb_set_music_volume,      MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "set_music_pitch",       mrb_set_music_pitch,       MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "get_music_time_length", mrb_get_music_time_length, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "get_music_time_played", mrb_get_music_time_played, MRB_ARGS_REQ(1));
}
