// Running code at the interpreter's top level (run_at_top_level, loader.h): every script file,
// registration text, -e and game image runs through it, never through mrb_load_* or mrb_top_run
// directly.
//
// Why: mruby 3.1 keeps the variables of a top-level run on the value stack, in the environment
// of the bottom frame, and leaves them there when the run ends. A block made at the top level
// (`[1, 2].each { ... }` in a registration text or a script) keeps pointing at that environment;
// the next top-level run forgets it, so when a deep call later moves the value stack the
// collector reads freed memory and the heap is corrupted. After each run the environments of the
// run get their own copy of the variables, as the interpreter does when a method returns.

#include "script/loader.h"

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
