// exit (its Ruby half raises SystemExit), exit!, which ends the process at once, and at_exit.

#include "stdlib/stdlib.h"
#include "script/loader.h"
#include "stdlib/exit_rb.h"

#include <cstdio>
#include <unistd.h>

#include <mruby/error.h>
#include <mruby/array.h>
#include <mruby/variable.h>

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

// The at_exit blocks not yet run, in the order given: a hidden instance variable of Kernel
// (no "@", so scripts cannot see it).
static mrb_value
exit_blocks(mrb_state *mrb)
{
  mrb_value kernel = mrb_obj_value(mrb->kernel_module);
  mrb_sym key = mrb_intern_lit(mrb, "at_exit_blocks");
  mrb_value blocks = mrb_iv_get(mrb, kernel, key);
  if (!mrb_array_p(blocks)) {
    blocks = mrb_ary_new(mrb);
    mrb_iv_set(mrb, kernel, key, blocks);
  }
  return blocks;
}

// at_exit { ... }: the block runs when the program ends; answers the block.
static mrb_value
kernel_at_exit(mrb_state *mrb, mrb_value self)
{
  mrb_value block;
  mrb_get_args(mrb, "&!", &block);
  mrb_ary_push(mrb, exit_blocks(mrb), block);
  return block;
}

static mrb_value
call_exit_block(mrb_state *mrb, void *data)
{
  return mrb_funcall(mrb, *(mrb_value *)data, "call", 0);
}

bool
run_next_exit_block(mrb_state *mrb)
{
  mrb_value blocks = exit_blocks(mrb);
  if (RARRAY_LEN(blocks) == 0) return false;
  mrb_value block = mrb_ary_pop(mrb, blocks);
  mrb_bool failed = FALSE;
  mrb_value result = mrb_protect_error(mrb, call_exit_block, &block, &failed);
  if (failed) mrb->exc = mrb_obj_ptr(result);
  return true;
}

void
append_stdlib_exit(mrb_state *mrb)
{
  load_registration_text(mrb, exit_rb, "stdlib/exit.rb");
  mrb_define_module_function(mrb, mrb->kernel_module, "exit!", kernel_exit_now, MRB_ARGS_OPT(1));
  mrb_define_module_function(mrb, mrb->kernel_module, "at_exit", kernel_at_exit, MRB_ARGS_BLOCK());
  exit_blocks(mrb);
}
