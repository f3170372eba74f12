// The core methods a Ruby programmer reaches for that mruby 3.1 lacks (docs/ruby.md lists what
// is here and what is not): sum and Range#step, Integer and Float extras, String#scan, File.write,
// rand with a Range, warn, Struct's keyword_init and Set. Mostly Ruby; the C half is Array#sum,
// whose Float sum is compensated in full doubles (a Float kept in an mrb_value drops its two
// lowest bits, too few for the compensation to work in Ruby).

#include "stdlib/stdlib.h"
#include "script/loader.h"
#include "stdlib/core_enumerable_rb.h"
#include "stdlib/core_file_rb.h"
#include "stdlib/core_kernel_rb.h"
#include "stdlib/core_numeric_rb.h"
#include "stdlib/core_string_rb.h"
#include "stdlib/core_struct_rb.h"
#include "stdlib/set_rb.h"

#include <cmath>

#include <mruby/array.h>

// Adds x to the compensated sum (sum, compensation) as CRuby does (Kahan-Babuska), keeping
// infinities and NaN as plain addition would.
static void
add_compensated(double *sum, double *compensation, double x)
{
  double f = *sum;
  if (std::isnan(f)) return;
  if (std::isnan(x)) { *sum = x; return; }
  if (std::isinf(x)) {
    *sum = std::isinf(f) && std::signbit(x) != std::signbit(f) ? NAN : x;
    return;
  }
  if (std::isinf(f)) return;
  double t = f + x;
  *compensation += std::fabs(f) >= std::fabs(x) ? (f - t) + x : (x - t) + f;
  *sum = t;
}

// Array#sum(init = 0): Integers added exactly (Integer#+ past the 64-bit range), Floats
// compensated once one joins, anything else with its own +. The block form is in Ruby.
static mrb_value
array_sum(mrb_state *mrb, mrb_value self)
{
  mrb_value total = mrb_fixnum_value(0);
  mrb_get_args(mrb, "|o", &total);
  mrb_int i = 0;
  // Integers while both sides are Integers.
  for (; i < RARRAY_LEN(self) && mrb_integer_p(total); i++) {
    mrb_value x = RARRAY_PTR(self)[i];
    mrb_int sum;
    if (!mrb_integer_p(x) || __builtin_add_overflow(mrb_integer(total), mrb_integer(x), &sum)) break;
    total = mrb_int_value(mrb, sum);
  }
  while (i < RARRAY_LEN(self)) {
    mrb_value x = RARRAY_PTR(self)[i];
    bool numbers = (mrb_integer_p(total) || mrb_float_p(total)) && (mrb_integer_p(x) || mrb_float_p(x));
    if (!numbers || (!mrb_float_p(total) && !mrb_float_p(x))) {
      total = mrb_funcall(mrb, total, "+", 1, x);
      i++;
      continue;
    }
    // Floats from here, compensated, until an element is no number.
    double sum = mrb_as_float(mrb, total), compensation = 0.0;
    for (; i < RARRAY_LEN(self); i++) {
      x = RARRAY_PTR(self)[i];
      if (!mrb_integer_p(x) && !mrb_float_p(x)) break;
      add_compensated(&sum, &compensation, mrb_as_float(mrb, x));
    }
    total = mrb_float_value(mrb, sum + compensation);
  }
  return total;
}

void
append_stdlib_core(mrb_state *mrb)
{
  mrb_define_method(mrb, mrb->array_class, "sum", array_sum, MRB_ARGS_OPT(1));
  load_registration_text(mrb, core_enumerable_rb, "stdlib/core_enumerable.rb");
  load_registration_text(mrb, core_numeric_rb, "stdlib/core_numeric.rb");
  load_registration_text(mrb, core_string_rb, "stdlib/core_string.rb");
  load_registration_text(mrb, core_file_rb, "stdlib/core_file.rb");
  load_registration_text(mrb, core_kernel_rb, "stdlib/core_kernel.rb");
  load_registration_text(mrb, core_struct_rb, "stdlib/core_struct.rb");
  load_registration_text(mrb, set_rb, "stdlib/set.rb");
}
