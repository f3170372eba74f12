// Kernel methods for streamed music.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_audio_music(mrb_state *mrb)
{
}
