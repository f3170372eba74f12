#include "bindings/top_level.hpp"

#include <mruby/compile.h>
#include <mruby/irep.h>
#include <mruby/proc.h>

// Pops the frames above `depth` as a return from them would: each frame's environment (the
// variables blocks made there still use) gets its own copy of its values off the value stack.
static void
close_frames_above(mrb_state *mrb, ptrdiff_t depth)
{
  struct mrb_context *context = mrb->c;
  while (context->ci - context->cibase > depth) {
    struct REnv *environment = mrb_vm_ci_env(context->ci);
    context->ci--;
    if (environment != nullptr) mrb_env_unshare(mrb, environment);
  }
}

// The same for the bottom frame, which the interpreter never pops: its environment is detached
// first, since mrb_env_unshare leaves the bottom frame's own environment on the stack.
static void
close_bottom_environment(mrb_state *mrb)
{
  mrb_callinfo *bottom = mrb->c->cibase;
  struct REnv *environment = mrb_vm_ci_env(bottom);
  if (environment == nullptr) return;
  mrb_vm_ci_env_set(bottom, nullptr);
  mrb_env_unshare(mrb, environment);
}

mrb_value
run_at_top_level(mrb_state *mrb, struct RProc *proc)
{
  MRB_PROC_SET_TARGET_CLASS(proc, mrb->object_class);
  struct mrb_context *context = mrb->c;
  ptrdiff_t depth = context->cibase ? context->ci - context->cibase : 0;
  mrb_value result = mrb_top_run(mrb, proc, mrb_top_self(mrb), 0);
  if (mrb->c != context || context->cibase == nullptr) return result;
  // From inside a method the interpreter ran the code one frame deeper and left that frame
  // in place (an exception has already unwound it).
  close_frames_above(mrb, depth);
  if (depth == 0) close_bottom_environment(mrb);
  return result;
}

void
run_source_at_top_level(mrb_state *mrb, const char *source, size_t size, const char *name)
{
  mrbc_context *context = mrbc_context_new(mrb);
  mrbc_filename(mrb, context, name);
  context->no_exec = TRUE;
  mrb_value proc = mrb_load_nstring_cxt(mrb, source, size, context);
  mrbc_context_free(mrb, context);
  if (mrb->exc == nullptr && mrb_proc_p(proc)) run_at_top_level(mrb, mrb_proc_ptr(proc));
}

void
run_image_at_top_level(mrb_state *mrb, const uint8_t *image, size_t size)
{
  mrbc_context *context = mrbc_context_new(mrb);
  context->no_exec = TRUE;
  mrb_value proc = mrb_load_irep_buf_cxt(mrb, image, size, context);
  mrbc_context_free(mrb, context);
  if (mrb->exc == nullptr && mrb_proc_p(proc)) run_at_top_level(mrb, mrb_proc_ptr(proc));
}
