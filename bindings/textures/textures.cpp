// Kernel methods for images and textures.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_textures(mrb_state *mrb)
{
}
