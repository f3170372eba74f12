// JSON: JSON.parse (the parser is in json_parser.cpp), JSON.generate and JSON.pretty_generate.
// The Ruby half (json.rb) defines the error classes and to_json on the core classes.

#include "stdlib/json.h"
#include "stdlib/stdlib.h"
#include "script/loader.h"
#include "stdlib/json_rb.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <mruby/hash.h>
#include <mruby/array.h>
#include <mruby/string.h>

// Nesting depth JSON.generate never goes beyond, even with max_nesting: false (a structure that
// contains itself would otherwise recurse until the C stack runs out).
static constexpr mrb_int GENERATE_DEPTH_LIMIT = 10000;

static struct RClass *
json_error(mrb_state *mrb, const char *name)
{
  return mrb_class_get_under(mrb, mrb_module_get(mrb, "JSON"), name);
}

//----------------------------------------------------------------------------------
// Options
//----------------------------------------------------------------------------------

static mrb_value
option(mrb_state *mrb, mrb_value options, const char *name)
{
  if (!mrb_hash_p(options)) return mrb_nil_value();
  return mrb_hash_get(mrb, options, mrb_symbol_value(mrb_intern_cstr(mrb, name)));
}

// max_nesting: an Integer (0 or less: no limit), false or nil (no limit); absent: the default.
static mrb_int
max_nesting_option(mrb_state *mrb, mrb_value options)
{
  if (!mrb_hash_p(options) ||
      !mrb_hash_key_p(mrb, options, mrb_symbol_value(mrb_intern_lit(mrb, "max_nesting")))) {
    return JSON_DEFAULT_MAX_NESTING;
  }
  mrb_value value = option(mrb, options, "max_nesting");
  if (!mrb_test(value)) return 0;
  if (!mrb_integer_p(value)) mrb_raise(mrb, E_TYPE_ERROR, "max_nesting must be an Integer, false or nil");
  return mrb_integer(value);
}

//----------------------------------------------------------------------------------
// JSON.parse
//----------------------------------------------------------------------------------

// JSON.parse(text, symbolize_names: false, max_nesting: 100)
static mrb_value
json_parse(mrb_state *mrb, mrb_value self)
{
  mrb_value text, options = mrb_nil_value();
  mrb_get_args(mrb, "o|H", &text, &options);
  if (!mrb_string_p(text)) mrb_raisef(mrb, E_TYPE_ERROR, "no implicit conversion of %T into String", text);
  bool symbolize = mrb_test(option(mrb, options, "symbolize_names"));
  mrb_int max_nesting = max_nesting_option(mrb, options);
  return parse_json(mrb, RSTRING_PTR(text), (size_t)RSTRING_LEN(text), symbolize, max_nesting);
}

//----------------------------------------------------------------------------------
// JSON.generate
//----------------------------------------------------------------------------------

namespace {

struct Generator {
  mrb_state *mrb;
  mrb_value out;
  bool pretty;
  mrb_int max_nesting;
};

} // namespace

static void
put(Generator &g, const char *text, size_t length)
{
  mrb_str_cat(g.mrb, g.out, text, length);
}

static void
put(Generator &g, const char *text)
{
  put(g, text, strlen(text));
}

static void
new_line(Generator &g, mrb_int depth)
{
  if (!g.pretty) return;
  put(g, "\n");
  for (mrb_int i = 0; i < depth; i++) put(g, "  ");
}

// Length of the valid UTF-8 sequence at text (at most `left` bytes), 0 when invalid.
static size_t
utf8_length(const unsigned char *text, size_t left)
{
  unsigned char c = text[0];
  size_t length;
  unsigned code;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) { length = 2; code = c & 0x1F; }
  else if (c >= 0xE0 && c <= 0xEF) { length = 3; code = c & 0x0F; }
  else if (c >= 0xF0 && c <= 0xF4) { length = 4; code = c & 0x07; }
  else return 0;
  if (left < length) return 0;
  for (size_t i = 1; i < length; i++) {
    if ((text[i] & 0xC0) != 0x80) return 0;
    code = (code << 6) | (text[i] & 0x3F);
  }
  if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF))) return 0;
  if (code >= 0xD800 && code <= 0xDFFF) return 0;
  return length;
}

// A String as a JSON string: quotes, backslashes and control characters escaped, other UTF-8
// kept as it is. Bytes that are not UTF-8 raise JSON::GeneratorError.
static void
put_string(Generator &g, const char *text, size_t size)
{
  put(g, "\"");
  size_t run = 0;   // start of the bytes not yet written
  for (size_t i = 0; i < size;) {
    unsigned char c = (unsigned char)text[i];
    const char *escape = nullptr;
    char unicode[8];
    switch (c) {
      case '"': escape = "\\\""; break;
      case '\\': escape = "\\\\"; break;
      case '\b': escape = "\\b"; break;
      case '\f': escape = "\\f"; break;
      case '\n': escape = "\\n"; break;
      case '\r': escape = "\\r"; break;
      case '\t': escape = "\\t"; break;
      default:
        if (c < 0x20) {
          snprintf(unicode, sizeof unicode, "\\u%04x", c);
          escape = unicode;
        }
    }
    if (escape != nullptr) {
      put(g, text + run, i - run);
      put(g, escape);
      run = ++i;
      continue;
    }
    size_t length = utf8_length((const unsigned char *)text + i, size - i);
    if (length == 0) {
      mrb_raisef(g.mrb, json_error(g.mrb, "GeneratorError"),
                 "source sequence is illegal/malformed utf-8 (byte %d)", (int)i);
    }
    i += length;
  }
  put(g, text + run, size - run);
  put(g, "\"");
}

// The shortest decimal form that reads back as the same double.
static void
put_float(Generator &g, double value)
{
  if (std::isnan(value)) mrb_raise(g.mrb, json_error(g.mrb, "GeneratorError"), "NaN not allowed in JSON");
  if (std::isinf(value)) {
    mrb_raisef(g.mrb, json_error(g.mrb, "GeneratorError"), "%s not allowed in JSON",
               value > 0 ? "Infinity" : "-Infinity");
  }
  // The interpreter may keep Floats with a shorter mantissa than a double: compare as it would
  // store the text read back.
  char text[40];
  for (int precision = 15; precision <= 17; precision++) {
    snprintf(text, sizeof text, "%.*g", precision, value);
    if (mrb_float(mrb_float_value(g.mrb, strtod(text, nullptr))) == value) break;
  }
  if (strpbrk(text, ".e") == nullptr) strcat(text, ".0");
  put(g, text);
}

static void generate(Generator &g, mrb_value value, mrb_int depth);

static void
enter(Generator &g, mrb_int depth)
{
  mrb_int limit = g.max_nesting > 0 ? g.max_nesting : GENERATE_DEPTH_LIMIT;
  if (depth > limit) {
    mrb_raisef(g.mrb, json_error(g.mrb, "NestingError"), "nesting of %d is too deep", (int)depth);
  }
}

static void
generate_array(Generator &g, mrb_value array, mrb_int depth)
{
  enter(g, depth);
  if (RARRAY_LEN(array) == 0) { put(g, "[]"); return; }
  put(g, "[");
  // The array may change under a to_json of its elements: read the length each time.
  for (mrb_int i = 0; i < RARRAY_LEN(array); i++) {
    if (i > 0) put(g, ",");
    new_line(g, depth);
    generate(g, mrb_ary_entry(array, i), depth + 1);
  }
  new_line(g, depth - 1);
  put(g, "]");
}

static void
generate_hash(Generator &g, mrb_value hash, mrb_int depth)
{
  enter(g, depth);
  mrb_value keys = mrb_hash_keys(g.mrb, hash);
  if (RARRAY_LEN(keys) == 0) { put(g, "{}"); return; }
  put(g, "{");
  for (mrb_int i = 0; i < RARRAY_LEN(keys); i++) {
    int arena = mrb_gc_arena_save(g.mrb);
    mrb_value key = mrb_ary_entry(keys, i);
    if (i > 0) put(g, ",");
    new_line(g, depth);
    mrb_value name = mrb_string_p(key) ? key
                   : mrb_symbol_p(key) ? mrb_sym_str(g.mrb, mrb_symbol(key))
                   : mrb_obj_as_string(g.mrb, key);
    put_string(g, RSTRING_PTR(name), (size_t)RSTRING_LEN(name));
    put(g, g.pretty ? ": " : ":");
    generate(g, mrb_hash_get(g.mrb, hash, key), depth + 1);
    mrb_gc_arena_restore(g.mrb, arena);
  }
  new_line(g, depth - 1);
  put(g, "}");
}

static void
generate(Generator &g, mrb_value value, mrb_int depth)
{
  char number[32];
  switch (mrb_type(value)) {
    case MRB_TT_FALSE:
      put(g, mrb_nil_p(value) ? "null" : "false");
      return;
    case MRB_TT_TRUE:
      put(g, "true");
      return;
    case MRB_TT_INTEGER:
      snprintf(number, sizeof number, "%lld", (long long)mrb_integer(value));
      put(g, number);
      return;
    case MRB_TT_FLOAT:
      put_float(g, mrb_float(value));
      return;
    case MRB_TT_STRING:
      put_string(g, RSTRING_PTR(value), (size_t)RSTRING_LEN(value));
      return;
    case MRB_TT_SYMBOL: {
      mrb_value name = mrb_sym_str(g.mrb, mrb_symbol(value));
      put_string(g, RSTRING_PTR(name), (size_t)RSTRING_LEN(name));
      return;
    }
    case MRB_TT_ARRAY:
      generate_array(g, value, depth);
      return;
    case MRB_TT_HASH:
      generate_hash(g, value, depth);
      return;
    default: {
      // Anything else writes itself with to_json (Object#to_json: its to_s as a string).
      mrb_value text = mrb_funcall(g.mrb, value, "to_json", 0);
      if (!mrb_string_p(text)) {
        mrb_raisef(g.mrb, json_error(g.mrb, "GeneratorError"), "%C#to_json answered %T, not a String",
                   mrb_obj_class(g.mrb, value), text);
      }
      put(g, RSTRING_PTR(text), (size_t)RSTRING_LEN(text));
    }
  }
}

static mrb_value
generate_text(mrb_state *mrb, bool pretty)
{
  mrb_value value, options = mrb_nil_value();
  mrb_get_args(mrb, "o|H", &value, &options);
  Generator g = {mrb, mrb_str_new_capa(mrb, 64), pretty, max_nesting_option(mrb, options)};
  generate(g, value, 1);
  return g.out;
}

// JSON.generate(value, max_nesting: 100): compact text.
static mrb_value
json_generate(mrb_state *mrb, mrb_value self)
{
  return generate_text(mrb, false);
}

// JSON.pretty_generate(value, max_nesting: 100): two-space indents, one member per line.
static mrb_value
json_pretty_generate(mrb_state *mrb, mrb_value self)
{
  return generate_text(mrb, true);
}

void
append_stdlib_json(mrb_state *mrb)
{
  struct RClass *json = mrb_define_module(mrb, "JSON");
  mrb_define_module_function(mrb, json, "parse", json_parse, MRB_ARGS_ARG(1, 1));
  mrb_define_module_function(mrb, json, "generate", json_generate, MRB_ARGS_ARG(1, 1));
  mrb_define_module_function(mrb, json, "pretty_generate", json_pretty_generate, MRB_ARGS_ARG(1, 1));
  load_registration_text(mrb, json_rb, "stdlib/json.rb");
}
