// The script loader: the one place Ruby source is compiled, bytecode is checked and loaded, and
// code runs at the interpreter's top level. The runner, require and load, the packer, the packed
// game and the binding layer's Ruby halves all go through it, so each kind of failure has one
// wording:
//   a syntax error            SyntaxError "NAME:LINE: message"
//   damaged bytecode          ScriptError "NAME: damaged bytecode (reason)"
//   bytecode mruby refuses    ScriptError "NAME: irep load error"
// (an unreadable file is require's LoadError "cannot load such file -- NAME (reason)").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <mruby.h>

// Whether `data` is a bytecode image (it starts with the RITE header) rather than Ruby source.
bool is_bytecode(const void *data, size_t size);

// The structural check of a bytecode image that is about to be loaded, for callers that report
// outside the interpreter (a file named on the command line, a packed game's scripts): false
// with the reason in `why`.
bool bytecode_is_sound(const uint8_t *image, size_t size, std::string &why);

// Ruby source compiled under `name` (backtraces and __FILE__ show it). A syntax error raises.
struct RProc *compile_source(mrb_state *mrb, const char *source, size_t size, const char *name);

// A bytecode image read from disk or an archive: checked, then loaded. Raises for a damaged or
// refused image.
struct RProc *load_bytecode(mrb_state *mrb, const uint8_t *image, size_t size, const char *name);

// Ruby source compiled into a bytecode image with debug information (the packer's), from malloc
// (free it with free()); NULL with the failure in `error` (a syntax error worded as above). Nothing
// raises: `mrb` is a scratch interpreter.
uint8_t *compile_to_bytecode(mrb_state *mrb, const char *source, size_t size, const char *name, size_t *image_size,
                             char *error, size_t error_size);

// Runs `proc` with self the top object and Object as the class for definitions, and answers its
// value; from inside a running method the call stack is put back as it was. An exception is left
// pending in mrb->exc.
mrb_value run_at_top_level(mrb_state *mrb, struct RProc *proc);

// Compiles Ruby `source` under `name` and runs it at the top level (registration texts, -e, a
// console's lines), answering its value. A syntax error or an exception is left pending in
// mrb->exc (the value is then nil).
mrb_value run_named_text(mrb_state *mrb, const char *source, size_t size, const char *name);

// Whether `source` stops before its code does (an open `do`, `def`, bracket or string), by the
// parser's own verdict: a console waits for more lines before it runs them. Raises nothing.
bool source_is_incomplete(mrb_state *mrb, const char *source, size_t size);

// Compiles and runs an extension or constant text (bindings/**/*.rb, stdlib/*.rb) at the top
// level. `name` is the text's file name, so a backtrace from it says where it came from. A text
// that raises is a fault of the build: its exception stays pending in mrb->exc for the start-up
// to report, and every later text is skipped (so the report names the first one).
void load_registration_text(mrb_state *mrb, const char *text, const char *name);

// Loads an image compiled into the program (the game, the built-in framework) and runs it at the
// top level. The build made it, so it is only size-checked: a bad one leaves "irep load error"
// pending.
void run_compiled_image(mrb_state *mrb, const uint8_t *image, size_t size);
