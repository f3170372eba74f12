// What zandor runs, resolved from its command line: the -r files, then CODE or a script file,
// in a working directory (a FOLDER's own, or the caller's).
#pragma once

#include "host/run/command_line.h"

#include <string>
#include <vector>

#include <mruby.h>

struct Program {
  std::vector<std::string> required;   // usable from `directory`
  bool has_code = false;
  std::string code;
  std::string script;                  // usable from `directory`; empty with -e
  std::string directory;               // where the program runs; empty: the caller's
  std::string start_directory;         // the caller's working directory
  int argc = 0;                        // the command line, for ARGV
  char **argv = nullptr;
  int first_arg = 0;
};

// Resolves the command line. A FOLDER target runs FOLDER/main.rb, or FOLDER/main.mrb, with
// FOLDER as the working directory; its -r files are then taken from the caller's directory.
// Answers false with `error` set when there is nothing to run.
bool resolve_program(const CommandLine &line, int argc, char **argv, Program &program, std::string &error);

// Opens a new interpreter for the program and enters the program's working directory
// (WORKING_DIRECTORY names the caller's). Answers nullptr when either fails (reported on
// standard error).
mrb_state *open_program(const Program &program);

// Runs the -r files, then the code or the script. Answers false when the run failed: with the
// exception pending in mrb->exc, or without one when a file could not be read (reported on
// standard error).
bool run_program(const Program &program, mrb_state *mrb);

// The program's own files (the script and the -r files), usable from any directory.
std::vector<std::string> program_files(const Program &program);
