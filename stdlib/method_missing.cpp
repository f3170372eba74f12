// Kernel#method_missing, where every call of an undefined method ends: it raises NoMethodError
// with a message that names what the method was called on, as CRuby's does ("undefined method
// 'lenght' for an instance of Vector2", "... for nil", "... for class Vector2"), and keeps the
// receiver (NameError#receiver) so that the report can look for the meant name among its
// methods. The backtrace starts at the call, as if the interpreter had raised it there.

#include "stdlib/stdlib.h"

#include <mruby/array.h>
#include <mruby/class.h>
#include <mruby/error.h>
#include <mruby/string.h>
#include <mruby/variable.h>

// "nil", "main", "class Vector2", "module Kernel", "an instance of Vector2".
static mrb_value
receiver_text(mrb_state *mrb, mrb_value receiver)
{
  if (mrb_nil_p(receiver)) return mrb_str_new_lit(mrb, "nil");
  if (mrb_true_p(receiver)) return mrb_str_new_lit(mrb, "true");
  if (mrb_false_p(receiver)) return mrb_str_new_lit(mrb, "false");
  if (mrb_obj_eq(mrb, receiver, mrb_top_self(mrb))) return mrb_str_new_lit(mrb, "main");
  switch (mrb_type(receiver)) {
  case MRB_TT_CLASS:
  case MRB_TT_SCLASS:
    return mrb_format(mrb, "class %s", mrb_class_name(mrb, mrb_class_ptr(receiver)));
  case MRB_TT_MODULE:
    return mrb_format(mrb, "module %s", mrb_class_name(mrb, mrb_class_ptr(receiver)));
  default:
    return mrb_format(mrb, "an instance of %s", mrb_obj_classname(mrb, receiver));
  }
}

static mrb_value
mrb_method_missing(mrb_state *mrb, mrb_value self)
{
  mrb_sym name;
  const mrb_value *args;
  mrb_int count;
  mrb_get_args(mrb, "n*", &name, &args, &count);

  mrb_value arguments[3] = {
    mrb_format(mrb, "undefined method '%n' for %v", name, receiver_text(mrb, self)),
    mrb_symbol_value(name),
    mrb_ary_new_from_values(mrb, count, args),
  };
  mrb_value error = mrb_obj_new(mrb, E_NOMETHOD_ERROR, 3, arguments);
  mrb_iv_set(mrb, error, mrb_intern_lit(mrb, "receiver"), self);   // no @: not an instance variable a script sees
  // The trace as seen from here names this method at the call's line first: left out.
  mrb_value backtrace = mrb_get_backtrace(mrb);
  if (mrb_array_p(backtrace) && RARRAY_LEN(backtrace) > 0) mrb_ary_shift(mrb, backtrace);
  mrb_funcall(mrb, error, "set_backtrace", 1, backtrace);
  mrb_exc_raise(mrb, error);
}

// NameError#receiver: what an undefined method was called on.
static mrb_value
mrb_name_error_receiver(mrb_state *mrb, mrb_value self)
{
  if (!mrb_iv_defined(mrb, self, mrb_intern_lit(mrb, "receiver"))) mrb_raise(mrb, E_ARGUMENT_ERROR, "no receiver is available");
  return mrb_iv_get(mrb, self, mrb_intern_lit(mrb, "receiver"));
}

void
append_stdlib_method_missing(mrb_state *mrb)
{
  mrb_define_method(mrb, mrb->kernel_module, "method_missing", mrb_method_missing, MRB_ARGS_ANY());
  mrb_define_method(mrb, E_NAME_ERROR, "receiver", mrb_name_error_receiver, MRB_ARGS_NONE());
}
