// Kernel methods for the window and monitors, and the FLAG_* constants.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_core_window(mrb_state *mrb)
{
}
