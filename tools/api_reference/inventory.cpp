// Prints what the binding layer registers, as a running program sees it: the Kernel methods,
// the classes with their methods, and the constants that register_binding_layer adds to a
// fresh interpreter. One tab-separated record a line:
//   method    <owner>  <name>  <arity>     (owner: Kernel, or Class for an instance method,
//   singleton <owner>  <name>  <arity>      Class. for a class method)
//   constant  <name>   <class> <value>
// The API reference generator reads it, and the reference's drift test compares against it.

#include <cstdio>

#include <mruby.h>
#include <mruby/compile.h>
#include <mruby/string.h>

#include "bindings/registration.hpp"

// Runs in the interpreter before and after registration. $inventory_before holds the names
// that were there already, so only the binding layer's own remain.
static const char SNAPSHOT[] =
  "$inventory_before = [Kernel.instance_methods(false), Object.constants]\n";

static const char REPORT[] = R"RUBY(
kernel_before, constants_before = $inventory_before
lines = []
(Kernel.instance_methods(false) - kernel_before).each do |name|
  lines << ["method", "Kernel", name, Kernel.instance_method(name).arity].join("\t")
end
(Object.constants - constants_before).sort.each do |name|
  value = Object.const_get(name)
  if value.is_a?(Class)
    value.instance_methods(false).each do |m|
      lines << ["method", name, m, value.instance_method(m).arity].join("\t")
    end
    value.singleton_methods(false).each do |m|
      lines << ["singleton", name, m, value.method(m).arity].join("\t")
    end
    lines << ["class", name, value.superclass].join("\t")
  else
    shown = value.is_a?(Colour) ? "Colour.new(#{value.red}, #{value.green}, #{value.blue}, #{value.alpha})" : value.inspect
    lines << ["constant", name, value.class, shown].join("\t")
  end
end
lines.sort.join("\n") + "\n"
)RUBY";

int
main()
{
  mrb_state *mrb = mrb_open();
  if (!mrb) {
    fputs("inventory: cannot open the interpreter\n", stderr);
    return 1;
  }
  mrb_load_string(mrb, SNAPSHOT);
  register_binding_layer(mrb);
  mrb_value report = mrb_load_string(mrb, REPORT);
  if (mrb->exc) {
    mrb_print_error(mrb);
    mrb_close(mrb);
    return 1;
  }
  fwrite(RSTRING_PTR(report), 1, RSTRING_LEN(report), stdout);
  mrb_close(mrb);
  return 0;
}
