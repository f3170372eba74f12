// Kernel methods for the audio device.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_audio_device(mrb_state *mrb)
{
}
