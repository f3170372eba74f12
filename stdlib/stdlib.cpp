// The order in which the interpreter libraries are registered, written once for every host.

#include "stdlib/stdlib.h"

void
register_stdlib(mrb_state *mrb)
{
  append_stdlib_core(mrb);
  append_stdlib_require(mrb);
  append_stdlib_exit(mrb);
  append_stdlib_env(mrb);
  append_stdlib_errno(mrb);
  append_stdlib_dir(mrb);
  append_stdlib_archive(mrb);
  append_stdlib_json(mrb);
  append_stdlib_mtest(mrb);
  append_stdlib_opt_parser(mrb);
  append_stdlib_method_missing(mrb);
}
