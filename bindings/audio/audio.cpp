// The audio area: device, music streams, sound effects, then waves.

#include "bindings/registration.hpp"

void
append_audio(mrb_state *mrb)
{
  append_audio_device(mrb);
  append_audio_music(mrb);
  append_audio_sound(mrb);
  append_audio_wave(mrb);
}
