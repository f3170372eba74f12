// zandor: runs Ruby scripts with the same start-up as brell (options: command_line.cpp).
//   zandor [-r FILE]... SCRIPT [ARGS...]   runs each FILE, then SCRIPT (.rb source or .mrb bytecode)
//   zandor [-r FILE]... FOLDER [ARGS...]   runs FOLDER/main.rb (or main.mrb) inside FOLDER
//   zandor -e CODE [ARGS...]               runs CODE
//   zandor --watch SCRIPT|FOLDER           runs it again whenever a file it loaded is saved
// An escaped exception is reported on standard error and the exit status is 1; a mistake on the
// command line is reported with the usage and the exit status is 2.

#include "host/command_line.h"
#include "host/program.h"
#include "host/report.h"
#include "host/startup.h"
#include "host/frame_tasks.h"
#include "host/watch.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include <mruby/compile.h>
#include <mruby/irep.h>

static bool
read_file(const char *path, std::string &contents)
{
  FILE *file = fopen(path, "rb");
  if (file == nullptr) return false;
  char chunk[65536];
  size_t count;
  while ((count = fread(chunk, 1, sizeof chunk, file)) > 0) contents.append(chunk, count);
  bool ok = !ferror(file);
  fclose(file);
  return ok;
}

static bool
ends_with(const char *text, const char *suffix)
{
  size_t n = strlen(text), m = strlen(suffix);
  return n >= m && strcmp(text + n - m, suffix) == 0;
}

// Runs Ruby source under `name` (so backtraces name the file). Answers false on an exception.
static bool
run_source(mrb_state *mrb, const std::string &source, const char *name)
{
  mrbc_context *context = mrbc_context_new(mrb);
  mrbc_filename(mrb, context, name);
  mrb_load_nstring_cxt(mrb, source.data(), source.size(), context);
  mrbc_context_free(mrb, context);
  return mrb->exc == nullptr;
}

// Runs one file: bytecode when it ends in .mrb, source otherwise.
static bool
run_file(mrb_state *mrb, const char *path)
{
  std::string contents;
  if (!read_file(path, contents)) {
    fprintf(stderr, "zandor: cannot read %s: %s\n", path, strerror(errno));
    return false;
  }
  if (ends_with(path, ".mrb")) {
    mrb_load_irep_buf(mrb, contents.data(), contents.size());
    return mrb->exc == nullptr;
  }
  return run_source(mrb, contents, path);
}

mrb_state *
open_program(const Program &program)
{
  // WORKING_DIRECTORY names the caller's directory, also when the program runs in a folder
  if (!program.directory.empty() && chdir(program.start_directory.c_str()) != 0) {
    fprintf(stderr, "zandor: cannot return to %s: %s\n", program.start_directory.c_str(), strerror(errno));
    return nullptr;
  }
  mrb_state *mrb = open_interpreter(program.argc, program.argv, program.first_arg);
  if (mrb == nullptr) {
    fputs("zandor: cannot create the interpreter\n", stderr);
    return nullptr;
  }
  if (!program.directory.empty() && chdir(program.directory.c_str()) != 0) {
    fprintf(stderr, "zandor: cannot enter %s: %s\n", program.directory.c_str(), strerror(errno));
    mrb_close(mrb);
    return nullptr;
  }
  return mrb;
}

bool
run_program(const Program &program, mrb_state *mrb)
{
  bool ok = true;
  for (const std::string &path : program.required) {
    if (!(ok = run_file(mrb, path.c_str()))) break;
  }
  if (ok) ok = program.has_code ? run_source(mrb, program.code, "-e") : run_file(mrb, program.script.c_str());
  return ok;
}

// The end of a run outside --watch: 0 after a normal end (the interpreter closed), 1 after an
// escaped exception (reported on standard error; the interpreter left open).
static int
finish_run(mrb_state *mrb, bool ok)
{
  if (mrb->exc) {
    fputs(exception_report(mrb, mrb_obj_value(mrb->exc)).c_str(), stderr);
    return 1;
  }
  if (!ok) return 1;
  mrb_close(mrb);
  return 0;
}

int
main(int argc, char **argv)
{
  CommandLine line;
  std::string mistake;
  switch (parse_command_line(argc, argv, line, mistake)) {
  case CommandLineResult::HELP:
    print_usage(stdout, true);
    return 0;
  case CommandLineResult::VERSION:
    puts("zandor 0.1.3");
    return 0;
  case CommandLineResult::MISTAKE:
    fprintf(stderr, "zandor: %s\n", mistake.c_str());
    print_usage(stderr, false);
    return 2;
  case CommandLineResult::RUN:
    break;
  }

  Program program;
  std::string error;
  if (!resolve_program(line, argc, argv, program, error)) {
    fprintf(stderr, "zandor: %s\n", error.c_str());
    return 1;
  }
  set_screenshot_after(line.screenshot_after);
  if (line.watch) return watch_program(program);

  mrb_state *mrb = open_program(program);
  if (mrb == nullptr) return 1;
  bool ok = run_program(program, mrb);
  return finish_run(mrb, ok);
}
