// Running code at the interpreter's top level: the registration texts, every script file, -e
// and the game images. Every host and library runs top-level code through these, never through
// mrb_load_* or mrb_top_run directly.
//
// Why: mruby 3.1 keeps the variables of a top-level run on the value stack, in the environment
// of the bottom frame, and leaves them there when the run ends. A block made at the top level
// (`[1, 2].each { ... }` in a registration text or a script) keeps pointing at that environment;
// the next top-level run forgets it, so when a deep call later moves the value stack the
// collector reads freed memory and the heap is corrupted. After each run these helpers give the
// run's environments their own copy of the variables, as the interpreter does when a method
// returns.
#pragma once

#include <cstddef>
#include <cstdint>

#include <mruby.h>

// Runs `proc` with self the top object and Object as the class for definitions, and answers
// its value. From inside a running method the call stack is put back as it was. An exception
// is left pending in mrb->exc.
mrb_value run_at_top_level(mrb_state *mrb, struct RProc *proc);

// Compiles Ruby `source` under `name` (backtraces and __FILE__ show it) and runs it at the top
// level. A syntax error or an exception is left pending in mrb->exc.
void run_source_at_top_level(mrb_state *mrb, const char *source, size_t size, const char *name);

// Loads a compiled-in bytecode image (size-checked: a bad one leaves "irep load error" pending)
// and runs it at the top level.
void run_image_at_top_level(mrb_state *mrb, const uint8_t *image, size_t size);
