// Kernel methods for flags, the trace level, screenshots, URLs and the clipboard.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_core_misc(mrb_state *mrb)
{
}
