// SystemCallError and its Errno::* subclasses, one per error number the C library reports.
// The interpreter's own file functions (File.open...) raise through SystemCallError._sys_fail,
// so they raise these too.

#include "stdlib/stdlib.h"

#include <cerrno>
#include <cstring>

#include <mruby/class.h>
#include <mruby/error.h>
#include <mruby/string.h>
#include <mruby/variable.h>

namespace {

struct ErrnoName {
  int code;
  const char *name;
};

} // namespace

static const ErrnoName ERRNO_NAMES[] = {
  {EPERM, "EPERM"}, {ENOENT, "ENOENT"}, {ESRCH, "ESRCH"}, {EINTR, "EINTR"}, {EIO, "EIO"},
  {ENXIO, "ENXIO"}, {E2BIG, "E2BIG"}, {ENOEXEC, "ENOEXEC"}, {EBADF, "EBADF"},
  {ECHILD, "ECHILD"}, {EAGAIN, "EAGAIN"}, {ENOMEM, "ENOMEM"}, {EACCES, "EACCES"},
  {EFAULT, "EFAULT"}, {EBUSY, "EBUSY"}, {EEXIST, "EEXIST"}, {EXDEV, "EXDEV"},
  {ENODEV, "ENODEV"}, {ENOTDIR, "ENOTDIR"}, {EISDIR, "EISDIR"}, {EINVAL, "EINVAL"},
  {ENFILE, "ENFILE"}, {EMFILE, "EMFILE"}, {ENOTTY, "ENOTTY"}, {EFBIG, "EFBIG"},
  {ENOSPC, "ENOSPC"}, {ESPIPE, "ESPIPE"}, {EROFS, "EROFS"}, {EMLINK, "EMLINK"},
  {EPIPE, "EPIPE"}, {EDOM, "EDOM"}, {ERANGE, "ERANGE"}, {ENAMETOOLONG, "ENAMETOOLONG"},
  {ENOSYS, "ENOSYS"}, {ENOTEMPTY, "ENOTEMPTY"}, {ELOOP, "ELOOP"}, {ENOTSUP, "ENOTSUP"},
  {ETIMEDOUT, "ETIMEDOUT"}, {ECONNREFUSED, "ECONNREFUSED"}, {ECONNRESET, "ECONNRESET"},
  {EADDRINUSE, "EADDRINUSE"}, {EHOSTUNREACH, "EHOSTUNREACH"},
};

static struct RClass *
errno_class(mrb_state *mrb, mrb_int code)
{
  struct RClass *errno_module = mrb_module_get(mrb, "Errno");
  for (const ErrnoName &entry : ERRNO_NAMES) {
    if (entry.code == code) return mrb_class_get_under(mrb, errno_module, entry.name);
  }
  return mrb_class_get(mrb, "SystemCallError");
}

void
raise_errno(mrb_state *mrb, int code, mrb_value detail)
{
  mrb_value args[2] = {detail, mrb_int_value(mrb, code)};
  mrb_exc_raise(mrb, mrb_obj_new(mrb, errno_class(mrb, code), 2, args));
}

// SystemCallError.new(detail = nil, errno = nil): the message is the C library's text for the
// error number, then " - detail". An Errno class supplies its own number.
static mrb_value
system_call_error_initialize(mrb_state *mrb, mrb_value self)
{
  mrb_value detail = mrb_nil_value(), code = mrb_nil_value();
  mrb_get_args(mrb, "|oo", &detail, &code);
  struct RClass *klass = mrb_obj_class(mrb, self);
  // The class's own number (SystemCallError itself finds only the Errno module there).
  if (mrb_nil_p(code) && mrb_const_defined(mrb, mrb_obj_value(klass), mrb_intern_lit(mrb, "Errno"))) {
    mrb_value own = mrb_const_get(mrb, mrb_obj_value(klass), mrb_intern_lit(mrb, "Errno"));
    if (mrb_integer_p(own)) code = own;
  }
  if (!mrb_nil_p(code) && !mrb_integer_p(code)) {
    mrb_raisef(mrb, E_TYPE_ERROR, "no implicit conversion of %T into Integer", code);
  }
  mrb_value message = mrb_str_new_cstr(mrb, mrb_nil_p(code) ? "unknown error"
                                                            : strerror((int)mrb_integer(code)));
  if (!mrb_nil_p(detail)) {
    mrb_str_cat_lit(mrb, message, " - ");
    mrb_str_cat_str(mrb, message, mrb_obj_as_string(mrb, detail));
  }
  struct RException *exception = mrb_exc_ptr(self);
  exception->mesg = mrb_str_ptr(message);
  exception->flags |= MRB_EXC_MESG_STRING_FLAG;
  mrb_field_write_barrier(mrb, (struct RBasic *)exception, (struct RBasic *)exception->mesg);
  mrb_iv_set(mrb, self, mrb_intern_lit(mrb, "@errno"), code);
  return self;
}

static mrb_value
system_call_error_errno(mrb_state *mrb, mrb_value self)
{
  return mrb_iv_get(mrb, self, mrb_intern_lit(mrb, "@errno"));
}

// SystemCallError._sys_fail(errno, detail = nil): how the interpreter's C functions raise.
static mrb_value
system_call_error_sys_fail(mrb_state *mrb, mrb_value self)
{
  mrb_int code;
  mrb_value detail = mrb_nil_value();
  mrb_get_args(mrb, "i|o", &code, &detail);
  raise_errno(mrb, (int)code, detail);
  return mrb_nil_value();
}

void
append_stdlib_errno(mrb_state *mrb)
{
  // Under RuntimeError, a choice: mruby's own file functions raised RuntimeError before these
  // classes existed, so a `rescue RuntimeError` written for them still catches Errno::ENOENT,
  // and a `rescue SystemCallError` or `rescue Errno::ENOENT` works as in Ruby.
  struct RClass *base = mrb_define_class(mrb, "SystemCallError", E_RUNTIME_ERROR);
  mrb_define_method(mrb, base, "initialize", system_call_error_initialize, MRB_ARGS_OPT(2));
  mrb_define_method(mrb, base, "errno", system_call_error_errno, MRB_ARGS_NONE());
  mrb_define_class_method(mrb, base, "_sys_fail", system_call_error_sys_fail, MRB_ARGS_ARG(1, 1));

  struct RClass *errno_module = mrb_define_module(mrb, "Errno");
  for (const ErrnoName &entry : ERRNO_NAMES) {
    if (mrb_const_defined_at(mrb, mrb_obj_value(errno_module), mrb_intern_cstr(mrb, entry.name))) {
      continue;   // two names for one number (EAGAIN and EWOULDBLOCK...) are listed once
    }
    struct RClass *klass = mrb_define_class_under(mrb, errno_module, entry.name, base);
    mrb_define_const(mrb, klass, "Errno", mrb_int_value(mrb, entry.code));
  }
}
