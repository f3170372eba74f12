// Kernel methods for sound effects.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_audio_sound(mrb_state *mrb)
{
}
