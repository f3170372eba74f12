// The JSON parser behind JSON.parse, usable on its own (the fuzz target calls it directly).
#pragma once

#include <cstddef>

#include <mruby.h>

// Nesting depth JSON.parse and JSON.generate accept by default; deeper raises JSON::NestingError.
constexpr mrb_int JSON_DEFAULT_MAX_NESTING = 100;

// Parses `size` bytes of JSON text (RFC 8259; any value at the top) into Ruby values: objects
// become Hashes with String keys (Symbols when symbolize_names), integers that fit an Integer
// stay Integers, other numbers become Floats. max_nesting <= 0 means no limit: the parser keeps
// its own stack, never the C stack, so any depth is safe. Malformed text raises
// JSON::ParserError naming the line, column and byte offset; nesting deeper than max_nesting
// raises JSON::NestingError. The JSON module must be registered (append_stdlib_json).
mrb_value parse_json(mrb_state *mrb, const char *text, size_t size, bool symbolize_names,
                     mrb_int max_nesting);
