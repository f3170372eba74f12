// exit (its Ruby half raises SystemExit) and exit!, which ends the process at once.

#include "stdlib/stdlib.h"
#include "bindings/binding.hpp"
#include "stdlib/exit_rb.h"

#include <cstdio>
#include <unistd.h>

bool
system_exit_status(mrb_state *mrb, mrb_value exception, int *status)
{
  if (!mrb_class_defined(mrb, "SystemExit")) return false;
  if (!mrb_obj_is_kind_of(mrb, exception, mrb_class_get(mrb, "SystemExit"))) return false;
  mrb_value code = mrb_iv_get(mrb, exception, mrb_intern_lit(mrb, "@status"));
  *status = mrb_integer_p(code) ? (int)mrb_integer(code) : 0;
  return true;
}

// exit!(status = false): no ensure blocks, no clean-up; standard output is flushed first so
// nothing already printed is lost.
static mrb_value
kernel_exit_now(mrb_state *mrb, mrb_value self)
{
  mrb_value status = mrb_false_value();
  mrb_get_args(mrb, "|o", &status);
  mrb_value exit = mrb_obj_new(mrb, mrb_class_get(mrb, "SystemExit"), 1, &status);
  int code = 0;
  system_exit_status(mrb, exit, &code);
  fflush(stdout);
  fflush(stderr);
  _exit(code);
}

void
append_stdlib_exit(mrb_state *mrb)
{
  load_registration_text(mrb, exit_rb, "stdlib/exit.rb");
  mrb_define_module_function(mrb, mrb->kernel_module, "exit!", kernel_exit_now, MRB_ARGS_OPT(1));
}
