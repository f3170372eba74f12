// Kernel methods for text and fonts.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_text(mrb_state *mrb)
{
}
