// Builds the report of an escaped exception inside the interpreter (as an mruby String, so that
// nothing with a destructor is alive while interpreter calls may raise), under mrb_protect_error.

#include "host/start/report.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include <mruby/array.h>
#include <mruby/error.h>
#include <mruby/string.h>
#include <mruby/variable.h>

size_t
edit_distance(const char *a, size_t a_length, const char *b, size_t b_length)
{
  // Three rows of the optimal-string-alignment table: before last, last, current
  std::vector<size_t> before(b_length + 1), last(b_length + 1), row(b_length + 1);
  for (size_t j = 0; j <= b_length; j++) last[j] = j;
  for (size_t i = 1; i <= a_length; i++) {
    row[0] = i;
    for (size_t j = 1; j <= b_length; j++) {
      size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({ last[j] + 1, row[j - 1] + 1, last[j - 1] + cost });
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
    }
    std::swap(before, last);
    std::swap(last, row);
  }
  return last[b_length];
}

// The lower-case spelling of a name: a wrong case counts as no edit, as in did_you_mean.
static std::string
folded(const char *name, size_t length)
{
  std::string text(name, length);
  for (char &c : text) c = (char)tolower((unsigned char)c);
  return text;
}

// The symbol in `candidates` (an Array of Symbols) that a mistyped `wanted` most likely meant,
// or 0 when none is near enough: at most one edit per four letters (did_you_mean's bound for
// a typo), and fewer edits than letters, so that a name of one letter suggests nothing. Among
// equally near names the one sharing the longest start wins, then the first in order.
static mrb_sym
closest_symbol(mrb_state *mrb, mrb_sym wanted, mrb_value candidates)
{
  mrb_int wanted_length;
  const char *wanted_name = mrb_sym_name_len(mrb, wanted, &wanted_length);
  // A copy: the interpreter spells short symbols into one shared buffer.
  std::string exact(wanted_name, (size_t)wanted_length), wanted_folded = folded(wanted_name, (size_t)wanted_length);
  size_t limit = std::min<size_t>((exact.size() + 3) / 4, exact.size() - 1);
  mrb_sym best = 0;
  size_t best_distance = limit + 1, best_prefix = 0;
  std::string best_name;
  for (mrb_int i = 0; i < RARRAY_LEN(candidates); i++) {
    mrb_value candidate = RARRAY_PTR(candidates)[i];
    if (!mrb_symbol_p(candidate) || mrb_symbol(candidate) == wanted) continue;
    mrb_int length;
    const char *name = mrb_sym_name_len(mrb, mrb_symbol(candidate), &length);
    if (length == 0 || (size_t)length > wanted_folded.size() + limit || wanted_folded.size() > (size_t)length + limit) continue;
    std::string candidate_folded = folded(name, (size_t)length);
    size_t distance = edit_distance(wanted_folded.data(), wanted_folded.size(), candidate_folded.data(), candidate_folded.size());
    size_t prefix = (size_t)(std::mismatch(exact.begin(), exact.end(), name, name + length).first - exact.begin());
    std::string spelled(name, (size_t)length);
    if (distance < best_distance || (distance == best_distance && (prefix > best_prefix ||
                                                                   (prefix == best_prefix && spelled < best_name)))) {
      best = mrb_symbol(candidate);
      best_distance = distance;
      best_prefix = prefix;
      best_name = spelled;
    }
  }
  return best;
}

// The namespace an "uninitialized constant Outer::Name" was looked up in, as an object, or nil.
static mrb_value
constant_namespace(mrb_state *mrb, mrb_value exc)
{
  mrb_value message = mrb_funcall(mrb, exc, "message", 0);
  if (!mrb_string_p(message)) return mrb_nil_value();
  std::string text(RSTRING_PTR(message), (size_t)RSTRING_LEN(message));
  const std::string lead = "uninitialized constant ";
  size_t separator = text.rfind("::");
  if (text.compare(0, lead.size(), lead) != 0 || separator == std::string::npos || separator < lead.size()) {
    return mrb_nil_value();
  }
  mrb_value path = mrb_str_new(mrb, text.data() + lead.size(), separator - lead.size());
  mrb_value outer = mrb_funcall(mrb, mrb_obj_value(mrb->object_class), "const_get", 1, path);
  return mrb_type(outer) == MRB_TT_CLASS || mrb_type(outer) == MRB_TT_MODULE ? outer : mrb_nil_value();
}

// The names a NameError or NoMethodError may have meant: for a method called on something, that
// receiver's methods; for a constant, the constants of Object and of the namespace named; for
// any other name, the Kernel methods and the methods defined at the top level.
static mrb_value
candidates_for(mrb_state *mrb, mrb_value exc, mrb_sym name)
{
  mrb_value object = mrb_obj_value(mrb->object_class);
  mrb_sym receiver = mrb_intern_lit(mrb, "receiver");
  if (mrb_obj_is_kind_of(mrb, exc, E_NOMETHOD_ERROR)) {
    if (!mrb_iv_defined(mrb, exc, receiver)) return mrb_nil_value();
    return mrb_funcall(mrb, mrb_iv_get(mrb, exc, receiver), "methods", 0);
  }
  mrb_int length;
  const char *text = mrb_sym_name_len(mrb, name, &length);
  if (length > 0 && isupper((unsigned char)text[0])) {
    mrb_value candidates = mrb_funcall(mrb, object, "constants", 0);
    mrb_value outer = constant_namespace(mrb, exc);
    if (!mrb_nil_p(outer) && mrb_array_p(candidates)) {
      mrb_value inner = mrb_funcall(mrb, outer, "constants", 0);
      if (mrb_array_p(inner)) mrb_ary_concat(mrb, candidates, inner);
    }
    return candidates;
  }
  mrb_value candidates = mrb_funcall(mrb, mrb_obj_value(mrb->kernel_module), "instance_methods", 0);
  mrb_value top_level = mrb_funcall(mrb, object, "instance_methods", 1, mrb_false_value());
  if (mrb_array_p(candidates) && mrb_array_p(top_level)) mrb_ary_concat(mrb, candidates, top_level);
  return candidates;
}

// What a NameError or NoMethodError's name most likely meant, or 0.
static mrb_sym
suggestion_for(mrb_state *mrb, mrb_value exc)
{
  if (!mrb_obj_is_kind_of(mrb, exc, E_NAME_ERROR)) return 0;
  mrb_value name = mrb_funcall(mrb, exc, "name", 0);
  if (!mrb_symbol_p(name)) return 0;
  mrb_value candidates = candidates_for(mrb, exc, mrb_symbol(name));
  if (!mrb_array_p(candidates)) return 0;
  return closest_symbol(mrb, mrb_symbol(name), candidates);
}

// The report as an mruby String, in the interpreter's own layout: "trace (most recent call
// last):" and the outer frames numbered, then the innermost frame, the exception's inspect text.
static mrb_value
build_report(mrb_state *mrb, mrb_value exc)
{
  mrb_value report = mrb_str_new_capa(mrb, 256);
  mrb_value backtrace = mrb_funcall(mrb, exc, "backtrace", 0);
  mrb_int frames = mrb_array_p(backtrace) ? RARRAY_LEN(backtrace) : 0;
  if (frames > 1) mrb_str_cat_lit(mrb, report, "trace (most recent call last):\n");
  for (mrb_int i = frames - 1; i > 0; i--) {
    mrb_value frame = RARRAY_PTR(backtrace)[i];
    if (!mrb_string_p(frame)) continue;
    char number[32];
    snprintf(number, sizeof number, "\t[%d] ", (int)i);
    mrb_str_cat_cstr(mrb, report, number);
    mrb_str_cat_str(mrb, report, frame);
    mrb_str_cat_lit(mrb, report, "\n");
  }
  if (frames > 0 && mrb_string_p(RARRAY_PTR(backtrace)[0])) {
    mrb_str_cat_str(mrb, report, RARRAY_PTR(backtrace)[0]);
    mrb_str_cat_lit(mrb, report, ": ");
  }
  mrb_str_cat_str(mrb, report, mrb_inspect(mrb, exc));
  mrb_str_cat_lit(mrb, report, "\n");
  return report;
}

// "Did you mean? NAME\n", or nil when nothing near enough is known.
static mrb_value
suggestion_line(mrb_state *mrb, mrb_value exc)
{
  mrb_sym meant = suggestion_for(mrb, exc);
  if (meant == 0) return mrb_nil_value();
  mrb_int length;
  const char *name = mrb_sym_name_len(mrb, meant, &length);
  mrb_value line = mrb_str_new_lit(mrb, "Did you mean? ");
  mrb_str_cat(mrb, line, name, (size_t)length);
  mrb_str_cat_lit(mrb, line, "\n");
  return line;
}

namespace {

struct Part {
  mrb_value (*build)(mrb_state *mrb, mrb_value exc);
  mrb_value exc;
};

} // namespace

static mrb_value
build_part(mrb_state *mrb, void *data)
{
  Part *part = static_cast<Part *>(data);
  return part->build(mrb, part->exc);
}

// Runs `build` protected; appends its String result to `text`.
static void
append_part(mrb_state *mrb, mrb_value (*build)(mrb_state *, mrb_value), mrb_value exc, std::string &text)
{
  Part part = { build, exc };
  mrb_bool failed = false;
  mrb_value result = mrb_protect_error(mrb, build_part, &part, &failed);
  if (!failed && mrb_string_p(result)) text.append(RSTRING_PTR(result), (size_t)RSTRING_LEN(result));
}

std::string
exception_report(mrb_state *mrb, mrb_value exc)
{
  struct RObject *pending = mrb->exc;
  mrb->exc = nullptr;
  int arena = mrb_gc_arena_save(mrb);
  // Building the report allocates; the exception may be held by nothing but `pending`
  mrb_gc_protect(mrb, exc);

  std::string text;
  append_part(mrb, build_report, exc, text);
  if (text.empty()) text = "(the exception's report could not be built)\n";
  append_part(mrb, suggestion_line, exc, text);

  mrb_gc_arena_restore(mrb, arena);
  mrb->exc = pending;
  return text;
}
