// The interpreter libraries mruby lacks, written for this host: the core methods of
// docs/ruby.md, require and load, exit, ENV, Dir, JSON, MTest and OptParser, and File and Dir
// seeing a packed game's archive. Both programs register them through register_stdlib, after
// the binding layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <mruby.h>

// Registers every library, in a fixed order.
void register_stdlib(mrb_state *mrb);

// The one way to run a script file: bytecode when it starts with the RITE header, Ruby source
// named by `path` otherwise. Records the file as run. Answers false with the exception pending
// in mrb->exc (LoadError for an unreadable file, SyntaxError with file:line, whatever the
// script raised).
bool load_script_file(mrb_state *mrb, const char *path);

// The absolute paths of every script file run so far, in the order first run.
std::vector<std::string> loaded_script_files(mrb_state *mrb);

// Makes `require name` run the compiled-in bytecode `image` (kept by reference, never copied),
// once, before any file of that name is searched for.
void provide_builtin_feature(mrb_state *mrb, const char *name, const uint8_t *image, size_t size);

// The libraries, in the order register_stdlib calls them.
void append_stdlib_core(mrb_state *mrb);
void append_stdlib_require(mrb_state *mrb);
void append_stdlib_exit(mrb_state *mrb);
void append_stdlib_env(mrb_state *mrb);
void append_stdlib_dir(mrb_state *mrb);
void append_stdlib_archive(mrb_state *mrb);    // only in a packed game
void append_stdlib_json(mrb_state *mrb);
void append_stdlib_mtest(mrb_state *mrb);
void append_stdlib_opt_parser(mrb_state *mrb);
// Kernel#method_missing: NoMethodError naming the receiver, and NameError#receiver.
void append_stdlib_method_missing(mrb_state *mrb);

// The names in `joined`, each ended by a NUL byte, as an Array of Strings (Dir.entries and a
// packed game's archive folders).
mrb_value split_names(mrb_state *mrb, mrb_value joined);

// When `exception` is a SystemExit: true, with its status.
bool system_exit_status(mrb_state *mrb, mrb_value exception, int *status);

// Runs the at_exit block given last of those not yet run, and answers true; false when none is
// left. Whatever the block raised (SystemExit too) is left pending in mrb->exc, which must be
// clear before the call. Hosts call it until it answers false when a program ends.
bool run_next_exit_block(mrb_state *mrb);

// SystemCallError and Errno::*, registered before Dir. raise_errno raises the Errno class of
// `code` (SystemCallError for an unlisted number) with the message "<C library text> - detail".
void append_stdlib_errno(mrb_state *mrb);
[[noreturn]] void raise_errno(mrb_state *mrb, int code, mrb_value detail);
