// The audio area: device, music streams, then sound effects.

#include "bindings/registration.hpp"

void
append_audio(mrb_state *mrb)
{
  append_audio_device(mrb);
  append_audio_music(mrb);
  append_audio_sound(mrb);
}
