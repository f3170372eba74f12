// Kernel methods for dropped files.
// Not yet implemented: registers nothing.

#include "bindings/binding.hpp"

void
append_core_files(mrb_state *mrb)
{
}
