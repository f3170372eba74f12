// Compiling source and loading bytecode, each failure worded once (loader.h).

#include "script/loader.h"

#include "rite/rite.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <mruby/compile.h>
#include <mruby/dump.h>
#include <mruby/error.h>
#include <mruby/proc.h>

// Nested loads run one inside the other on the C stack: the functions that need buffers are kept
// out of line, so that no buffer stays on the stack while the code they made runs.
#define NOINLINE __attribute__((noinline))

bool
is_bytecode(const void *data, size_t size)
{
  return size >= 4 && memcmp(data, "RITE", 4) == 0;
}

bool
bytecode_is_sound(const uint8_t *image, size_t size, std::string &why)
{
  return check_bytecode(image, size, why);
}

// The parse of `source` under `name` with its errors kept; on a failure NULL, with the failure
// worded into `error` and `syntax` set for a syntax error.
static struct mrb_parser_state *
parse(mrb_state *mrb, mrbc_context *context, const char *source, size_t size, const char *name, char *error,
      size_t error_size, bool &syntax)
{
  context->capture_errors = TRUE;
  mrbc_filename(mrb, context, name);
  struct mrb_parser_state *parser = mrb_parse_nstring(mrb, source, size, context);
  syntax = parser != nullptr;
  if (parser == nullptr) {
    snprintf(error, error_size, "%s: cannot parse", name);
    return nullptr;
  }
  if (parser->nerr > 0 || parser->tree == nullptr) {
    const struct mrb_parser_message &first = parser->error_buffer[0];
    snprintf(error, error_size, "%s:%d: %s", name, (int)first.lineno, first.message ? first.message : "syntax error");
    mrb_parser_free(parser);
    return nullptr;
  }
  return parser;
}

// compile_source without raising: NULL with the exception pending in mrb->exc.
static NOINLINE struct RProc *
compile_or_leave_pending(mrb_state *mrb, const char *source, size_t size, const char *name)
{
  char error[512];
  bool syntax = false;
  mrbc_context *context = mrbc_context_new(mrb);
  struct mrb_parser_state *parser = parse(mrb, context, source, size, name, error, sizeof error, syntax);
  if (parser == nullptr) {
    mrbc_context_free(mrb, context);
    mrb->exc = mrb_obj_ptr(mrb_exc_new_str(mrb, syntax ? E_SYNTAX_ERROR : E_SCRIPT_ERROR, mrb_str_new_cstr(mrb, error)));
    return nullptr;
  }
  struct RProc *proc = mrb_generate_code(mrb, parser);
  mrb_parser_free(parser);
  mrbc_context_free(mrb, context);
  if (proc == nullptr && mrb->exc == nullptr) {
    mrb->exc = mrb_obj_ptr(mrb_exc_new_str(mrb, E_SCRIPT_ERROR, mrb_format(mrb, "%s: cannot compile", name)));
  }
  return proc;
}

// load_bytecode without raising: NULL with the exception pending in mrb->exc.
static NOINLINE struct RProc *
load_or_leave_pending(mrb_state *mrb, const uint8_t *image, size_t size, const char *name)
{
  char why[256];
  {
    // The check's reason is copied out: no C++ object outlives this block
    std::string reason;
    if (!check_bytecode(image, size, reason)) snprintf(why, sizeof why, "%s", reason.c_str());
    else why[0] = '\0';
  }
  if (why[0] != '\0') {
    mrb->exc = mrb_obj_ptr(mrb_exc_new_str(mrb, E_SCRIPT_ERROR, mrb_format(mrb, "%s: damaged bytecode (%s)", name, why)));
    return nullptr;
  }
  mrbc_context *context = mrbc_context_new(mrb);
  context->no_exec = TRUE;
  mrb_value proc = mrb_load_irep_buf_cxt(mrb, image, size, context);
  mrbc_context_free(mrb, context);
  if (mrb->exc != nullptr || !mrb_proc_p(proc)) {
    mrb->exc = mrb_obj_ptr(mrb_exc_new_str(mrb, E_SCRIPT_ERROR, mrb_format(mrb, "%s: irep load error", name)));
    return nullptr;
  }
  return mrb_proc_ptr(proc);
}

// Raises the exception pending in mrb->exc.
static mrb_noreturn void
raise_pending(mrb_state *mrb)
{
  mrb_value exception = mrb_obj_value(mrb->exc);
  mrb->exc = nullptr;
  mrb_exc_raise(mrb, exception);
}

struct RProc *
compile_source(mrb_state *mrb, const char *source, size_t size, const char *name)
{
  struct RProc *proc = compile_or_leave_pending(mrb, source, size, name);
  if (proc == nullptr) raise_pending(mrb);
  return proc;
}

struct RProc *
load_bytecode(mrb_state *mrb, const uint8_t *image, size_t size, const char *name)
{
  struct RProc *proc = load_or_leave_pending(mrb, image, size, name);
  if (proc == nullptr) raise_pending(mrb);
  return proc;
}

uint8_t *
compile_to_bytecode(mrb_state *mrb, const char *source, size_t size, const char *name, size_t *image_size,
                    char *error, size_t error_size)
{
  mrbc_context *context = mrbc_context_new(mrb);
  context->no_exec = TRUE;
  bool syntax = false;
  struct mrb_parser_state *parser = parse(mrb, context, source, size, name, error, error_size, syntax);
  uint8_t *image = nullptr;
  if (parser != nullptr) {
    struct RProc *proc = mrb_generate_code(mrb, parser);
    uint8_t *dumped = nullptr;
    if (proc == nullptr || mrb_dump_irep(mrb, proc->body.irep, MRB_DUMP_DEBUG_INFO, &dumped, image_size) != MRB_DUMP_OK) {
      snprintf(error, error_size, "%s: cannot compile", name);
    } else {
      image = (uint8_t *)malloc(*image_size);
      if (image) memcpy(image, dumped, *image_size);
      else snprintf(error, error_size, "%s: out of memory", name);
    }
    if (dumped) mrb_free(mrb, dumped);
    mrb_parser_free(parser);
  }
  mrbc_context_free(mrb, context);
  return image;
}

mrb_value
run_named_text(mrb_state *mrb, const char *source, size_t size, const char *name)
{
  struct RProc *proc = compile_or_leave_pending(mrb, source, size, name);
  if (proc == nullptr) return mrb_nil_value();
  return run_at_top_level(mrb, proc);
}

// The parser's messages for source that ends inside something: an open construct or bracket
// ("unexpected $end"; "expecting $end" is code after the end instead), a string, regexp, heredoc
// or =begin comment left open.
static bool
ends_inside(const char *message)
{
  static const char *const ENDINGS[] = { "unexpected $end", "meets end of file", "anywhere before EOF" };
  for (const char *ending : ENDINGS) {
    if (strstr(message, ending)) return true;
  }
  return false;
}

bool
source_is_incomplete(mrb_state *mrb, const char *source, size_t size)
{
  mrbc_context *context = mrbc_context_new(mrb);
  context->capture_errors = TRUE;
  context->no_exec = TRUE;
  struct mrb_parser_state *parser = mrb_parse_nstring(mrb, source, size, context);
  bool incomplete = false;
  if (parser != nullptr) {
    // The first error decides: one before the end is a mistake, whatever follows it
    const char *first = parser->nerr > 0 ? parser->error_buffer[0].message : nullptr;
    incomplete = first && ends_inside(first);
    mrb_parser_free(parser);
  }
  mrbc_context_free(mrb, context);
  return incomplete;
}

void
load_registration_text(mrb_state *mrb, const char *text, const char *name)
{
  if (mrb->exc) return;
  run_named_text(mrb, text, strlen(text), name);
}

void
run_compiled_image(mrb_state *mrb, const uint8_t *image, size_t size)
{
  mrbc_context *context = mrbc_context_new(mrb);
  context->no_exec = TRUE;
  mrb_value proc = mrb_load_irep_buf_cxt(mrb, image, size, context);
  mrbc_context_free(mrb, context);
  if (mrb->exc == nullptr && mrb_proc_p(proc)) run_at_top_level(mrb, mrb_proc_ptr(proc));
}
