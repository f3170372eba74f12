// Kernel methods for the mouse cursor.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_core_cursor(mrb_state *mrb)
{
}
