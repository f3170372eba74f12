// ENV: the process environment. The C half reads and writes variables; the Ruby half (env.rb)
// builds the Hash-like methods on these.

#include "stdlib/stdlib.h"
#include "script/loader.h"
#include "stdlib/env_rb.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include <mruby/array.h>
#include <mruby/class.h>
#include <mruby/hash.h>
#include <mruby/string.h>

extern char **environ;

// A variable name: a String without "=" or NUL, not empty. Answers it as a C string.
static const char *
checked_name(mrb_state *mrb, mrb_value name)
{
  if (!mrb_string_p(name)) {
    mrb_raisef(mrb, E_TYPE_ERROR, "no implicit conversion of %T into String", name);
  }
  const char *text = RSTRING_PTR(name);
  size_t length = (size_t)RSTRING_LEN(name);
  if (length == 0) mrb_raise(mrb, E_ARGUMENT_ERROR, "empty environment variable name");
  if (memchr(text, '=', length) != nullptr) {
    mrb_raisef(mrb, E_ARGUMENT_ERROR, "environment variable name contains '=': %v", name);
  }
  if (memchr(text, '\0', length) != nullptr) {
    mrb_raise(mrb, E_ARGUMENT_ERROR, "environment variable name contains null byte");
  }
  return mrb_string_cstr(mrb, name);
}

// ENV[name]: the value, or nil when unset.
static mrb_value
env_get(mrb_state *mrb, mrb_value self)
{
  mrb_value name;
  mrb_get_args(mrb, "o", &name);
  const char *value = getenv(checked_name(mrb, name));
  return value ? mrb_str_new_cstr(mrb, value) : mrb_nil_value();
}

// ENV[name] = value: sets it; nil deletes it. Answers the value.
static mrb_value
env_set(mrb_state *mrb, mrb_value self)
{
  mrb_value name, value;
  mrb_get_args(mrb, "oo", &name, &value);
  const char *key = checked_name(mrb, name);
  if (mrb_nil_p(value)) {
    unsetenv(key);
    return value;
  }
  if (!mrb_string_p(value)) {
    mrb_raisef(mrb, E_TYPE_ERROR, "no implicit conversion of %T into String", value);
  }
  if (memchr(RSTRING_PTR(value), '\0', (size_t)RSTRING_LEN(value)) != nullptr) {
    mrb_raise(mrb, E_ARGUMENT_ERROR, "environment variable value contains null byte");
  }
  const char *text = mrb_string_cstr(mrb, value);
  if (setenv(key, text, 1) != 0) raise_errno(mrb, errno, name);
  return value;
}

// ENV.delete(name): removes it; answers the old value or nil (the block's value when given and
// the variable was unset).
static mrb_value
env_delete(mrb_state *mrb, mrb_value self)
{
  mrb_value name, block = mrb_nil_value();
  mrb_get_args(mrb, "o&", &name, &block);
  const char *key = checked_name(mrb, name);
  const char *old = getenv(key);
  if (old == nullptr) return mrb_nil_p(block) ? mrb_nil_value() : mrb_yield(mrb, block, name);
  mrb_value value = mrb_str_new_cstr(mrb, old);
  unsetenv(key);
  return value;
}

// ENV.keys: every variable's name, in the environment's order.
static mrb_value
env_keys(mrb_state *mrb, mrb_value self)
{
  mrb_value keys = mrb_ary_new(mrb);
  for (char **entry = environ; entry && *entry; entry++) {
    const char *equals = strchr(*entry, '=');
    if (equals == nullptr || equals == *entry) continue;
    mrb_ary_push(mrb, keys, mrb_str_new(mrb, *entry, (size_t)(equals - *entry)));
  }
  return keys;
}

void
append_stdlib_env(mrb_state *mrb)
{
  mrb_value env = mrb_obj_new(mrb, mrb->object_class, 0, nullptr);
  struct RClass *singleton = mrb_class_ptr(mrb_singleton_class(mrb, env));
  mrb_define_method(mrb, singleton, "[]", env_get, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, singleton, "[]=", env_set, MRB_ARGS_REQ(2));
  mrb_define_method(mrb, singleton, "store", env_set, MRB_ARGS_REQ(2));
  mrb_define_method(mrb, singleton, "delete", env_delete, MRB_ARGS_REQ(1) | MRB_ARGS_BLOCK());
  mrb_define_method(mrb, singleton, "keys", env_keys, MRB_ARGS_NONE());
  mrb_define_global_const(mrb, "ENV", env);
  load_registration_text(mrb, env_rb, "stdlib/env.rb");
}
