// The JSON parser: one pass over the text with an explicit stack of open containers, kept in an
// interpreter Array so the collector sees every value while it is being built.

#include "stdlib/json.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <mruby/array.h>
#include <mruby/class.h>
#include <mruby/hash.h>
#include <mruby/string.h>

namespace {

struct Parser {
  mrb_state *mrb;
  const char *text;
  size_t size;
  size_t at;
  bool symbolize_names;
};

} // namespace

static mrb_noreturn void
fail_at(Parser &p, size_t offset, const char *what, const char *error_class = "ParserError")
{
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < p.size; i++) {
    if (p.text[i] == '\n') { line++; column = 1; }
    else column++;
  }
  char message[256];
  snprintf(message, sizeof message, "%s at line %zu, column %zu (byte %zu)", what, line, column, offset);
  struct RClass *json = mrb_module_get(p.mrb, "JSON");
  mrb_raise(p.mrb, mrb_class_get_under(p.mrb, json, error_class), message);
}

static mrb_noreturn void
fail_unexpected(Parser &p, const char *expected)
{
  char what[128];
  if (p.at >= p.size) {
    snprintf(what, sizeof what, "unexpected end of input, expected %s", expected);
  } else {
    unsigned char c = (unsigned char)p.text[p.at];
    if (c >= 0x20 && c < 0x7f) snprintf(what, sizeof what, "unexpected '%c', expected %s", c, expected);
    else snprintf(what, sizeof what, "unexpected byte 0x%02x, expected %s", c, expected);
  }
  fail_at(p, p.at, what);
}

static void
skip_space(Parser &p)
{
  while (p.at < p.size) {
    char c = p.text[p.at];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
    p.at++;
  }
}

static bool
next_is(Parser &p, char c)
{
  return p.at < p.size && p.text[p.at] == c;
}

static void
expect_word(Parser &p, const char *word)
{
  size_t length = strlen(word);
  if (p.size - p.at < length || memcmp(p.text + p.at, word, length) != 0) fail_unexpected(p, "a value");
  p.at += length;
}

static int
hex_digit(char c)
{
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The four hex digits after "\u" at p.at; p.at moves past them.
static unsigned
read_hex4(Parser &p)
{
  if (p.size - p.at < 4) fail_at(p, p.at, "incomplete \\u escape");
  unsigned value = 0;
  for (int i = 0; i < 4; i++) {
    int digit = hex_digit(p.text[p.at + i]);
    if (digit < 0) fail_at(p, p.at + i, "invalid \\u escape");
    value = value * 16 + (unsigned)digit;
  }
  p.at += 4;
  return value;
}

static size_t
put_utf8(char *out, unsigned code)
{
  if (code < 0x80) { out[0] = (char)code; return 1; }
  if (code < 0x800) {
    out[0] = (char)(0xC0 | (code >> 6));
    out[1] = (char)(0x80 | (code & 0x3F));
    return 2;
  }
  if (code < 0x10000) {
    out[0] = (char)(0xE0 | (code >> 12));
    out[1] = (char)(0x80 | ((code >> 6) & 0x3F));
    out[2] = (char)(0x80 | (code & 0x3F));
    return 3;
  }
  out[0] = (char)(0xF0 | (code >> 18));
  out[1] = (char)(0x80 | ((code >> 12) & 0x3F));
  out[2] = (char)(0x80 | ((code >> 6) & 0x3F));
  out[3] = (char)(0x80 | (code & 0x3F));
  return 4;
}

// A string, p.at at its opening quote. Answers its bytes as a new String (or a Symbol).
static mrb_value
parse_string(Parser &p, bool as_symbol)
{
  size_t start = ++p.at;
  bool escaped = false;
  while (p.at < p.size && p.text[p.at] != '"') {
    unsigned char c = (unsigned char)p.text[p.at];
    if (c < 0x20) fail_at(p, p.at, "control character in string");
    if (c == '\\') {
      escaped = true;
      p.at++;
    }
    p.at++;
  }
  if (p.at >= p.size) fail_at(p, start - 1, "unterminated string");
  size_t end = p.at++;

  mrb_value result;
  if (!escaped) {
    result = mrb_str_new(p.mrb, p.text + start, end - start);
  } else {
    // Decoded text is never longer than its escaped form.
    result = mrb_str_new(p.mrb, nullptr, end - start);
    char *out = RSTRING_PTR(result);
    size_t length = 0;
    size_t saved = p.at;
    p.at = start;
    while (p.at < end) {
      char c = p.text[p.at++];
      if (c != '\\') { out[length++] = c; continue; }
      char e = p.text[p.at++];
      switch (e) {
        case '"': out[length++] = '"'; break;
        case '\\': out[length++] = '\\'; break;
        case '/': out[length++] = '/'; break;
        case 'b': out[length++] = '\b'; break;
        case 'f': out[length++] = '\f'; break;
        case 'n': out[length++] = '\n'; break;
        case 'r': out[length++] = '\r'; break;
        case 't': out[length++] = '\t'; break;
        case 'u': {
          size_t escape_at = p.at - 2;
          unsigned code = read_hex4(p);
          if (code >= 0xD800 && code <= 0xDBFF) {
            if (end - p.at < 6 || p.text[p.at] != '\\' || p.text[p.at + 1] != 'u') {
              fail_at(p, escape_at, "unpaired surrogate in \\u escape");
            }
            p.at += 2;
            unsigned low = read_hex4(p);
            if (low < 0xDC00 || low > 0xDFFF) fail_at(p, escape_at, "unpaired surrogate in \\u escape");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xDC00 && code <= 0xDFFF) {
            fail_at(p, escape_at, "unpaired surrogate in \\u escape");
          }
          length += put_utf8(out + length, code);
          break;
        }
        default:
          fail_at(p, p.at - 2, "invalid escape in string");
      }
    }
    p.at = saved;
    result = mrb_str_resize(p.mrb, result, (mrb_int)length);
  }
  if (as_symbol) return mrb_symbol_value(mrb_intern_str(p.mrb, result));
  return result;
}

static bool
is_digit(Parser &p)
{
  return p.at < p.size && p.text[p.at] >= '0' && p.text[p.at] <= '9';
}

// A number: an Integer when it has no fraction or exponent and fits, a Float otherwise.
static mrb_value
parse_number(Parser &p)
{
  size_t start = p.at;
  bool negative = next_is(p, '-');
  if (negative) p.at++;
  if (!is_digit(p)) fail_unexpected(p, "a digit");
  // Gathered as a negative number, whose range reaches one further than the positive one's,
  // so that the smallest Integer is read as one.
  bool fits = true;
  mrb_int value = 0;
  if (next_is(p, '0')) {
    p.at++;
  } else {
    while (is_digit(p)) {
      mrb_int digit = p.text[p.at++] - '0';
      if (value < (MRB_INT_MIN + digit) / 10) fits = false;
      else value = value * 10 - digit;
    }
  }
  if (!negative && value == MRB_INT_MIN) fits = false;
  bool integral = true;
  if (next_is(p, '.')) {
    integral = false;
    p.at++;
    if (!is_digit(p)) fail_unexpected(p, "a digit after the decimal point");
    while (is_digit(p)) p.at++;
  }
  if (next_is(p, 'e') || next_is(p, 'E')) {
    integral = false;
    p.at++;
    if (next_is(p, '+') || next_is(p, '-')) p.at++;
    if (!is_digit(p)) fail_unexpected(p, "a digit in the exponent");
    while (is_digit(p)) p.at++;
  }
  if (integral && fits) return mrb_int_value(p.mrb, negative ? value : -value);

  // strtod needs a terminated copy; a very long number goes into an interpreter String.
  size_t length = p.at - start;
  char small[64];
  const char *digits;
  if (length < sizeof small) {
    memcpy(small, p.text + start, length);
    small[length] = '\0';
    digits = small;
  } else {
    digits = RSTRING_PTR(mrb_str_new(p.mrb, p.text + start, length));
  }
  return mrb_float_value(p.mrb, strtod(digits, nullptr));
}

// A scalar at p.at (string, number, true, false, null).
static mrb_value
parse_scalar(Parser &p)
{
  if (p.at >= p.size) fail_unexpected(p, "a value");
  switch (p.text[p.at]) {
    case '"': return parse_string(p, false);
    case 't': expect_word(p, "true"); return mrb_true_value();
    case 'f': expect_word(p, "false"); return mrb_false_value();
    case 'n': expect_word(p, "null"); return mrb_nil_value();
    default:
      if (p.text[p.at] == '-' || (p.text[p.at] >= '0' && p.text[p.at] <= '9')) return parse_number(p);
      fail_unexpected(p, "a value");
  }
}

// A member name and its colon; p.at at the opening quote.
static mrb_value
parse_member_name(Parser &p)
{
  skip_space(p);
  if (!next_is(p, '"')) fail_unexpected(p, "a member name in double quotes");
  mrb_value name = parse_string(p, p.symbolize_names);
  skip_space(p);
  if (!next_is(p, ':')) fail_unexpected(p, "':'");
  p.at++;
  return name;
}

mrb_value
parse_json(mrb_state *mrb, const char *text, size_t size, bool symbolize_names, mrb_int max_nesting)
{
  Parser p = {mrb, text, size, 0, symbolize_names};

  // Open containers, innermost last; for an object, its pending member name follows it.
  mrb_value stack = mrb_ary_new(mrb);
  mrb_int depth = 0;
  int arena = mrb_gc_arena_save(mrb);
  mrb_value value;

  for (;;) {
    // A value starts here: open a container, or read a scalar.
    mrb_gc_arena_restore(mrb, arena);
    skip_space(p);
    if (next_is(p, '[') || next_is(p, '{')) {
      bool is_array = p.text[p.at] == '[';
      size_t open_at = p.at++;
      depth++;
      if (max_nesting > 0 && depth > max_nesting) {
        char what[64];
        snprintf(what, sizeof what, "nesting of %d is too deep", (int)depth);
        fail_at(p, open_at, what, "NestingError");
      }
      mrb_value container = is_array ? mrb_ary_new(mrb) : mrb_hash_new(mrb);
      mrb_ary_push(mrb, stack, container);
      skip_space(p);
      if (!next_is(p, is_array ? ']' : '}')) {
        if (!is_array) mrb_ary_push(mrb, stack, parse_member_name(p));
        continue;
      }
      p.at++;
      depth--;
      value = mrb_ary_pop(mrb, stack);
      mrb_gc_protect(mrb, value);
    } else {
      value = parse_scalar(p);
    }

    // A value is complete: add it to the innermost container; close containers that end here.
    for (;;) {
      if (RARRAY_LEN(stack) == 0) {
        skip_space(p);
        if (p.at < p.size) fail_unexpected(p, "the end of the document");
        return value;
      }
      mrb_value top = mrb_ary_entry(stack, -1);
      bool in_array = mrb_array_p(top);
      if (in_array) {
        mrb_ary_push(mrb, top, value);
      } else {
        mrb_value name = top;
        mrb_value object = mrb_ary_entry(stack, -2);
        mrb_hash_set(mrb, object, name, value);
        mrb_ary_pop(mrb, stack);
      }
      skip_space(p);
      if (next_is(p, ',')) {
        p.at++;
        if (!in_array) mrb_ary_push(mrb, stack, parse_member_name(p));
        break;
      }
      if (!next_is(p, in_array ? ']' : '}')) fail_unexpected(p, in_array ? "',' or ']'" : "',' or '}'");
      p.at++;
      depth--;
      // The closed container is referenced only from here until it joins its parent.
      value = mrb_ary_pop(mrb, stack);
      mrb_gc_arena_restore(mrb, arena);
      mrb_gc_protect(mrb, value);
    }
  }
}
