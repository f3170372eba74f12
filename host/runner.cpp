// zandor: runs Ruby scripts with the same start-up as brell (options: command_line.cpp).
//   zandor [-r FILE]... SCRIPT [ARGS...]   runs each FILE, then SCRIPT (.rb source or .mrb bytecode)
//   zandor [-r FILE]... FOLDER [ARGS...]   runs FOLDER/main.rb (or main.mrb) inside FOLDER
//   zandor -e CODE [ARGS...]               runs CODE
//   zandor --watch SCRIPT|FOLDER           runs it again whenever a file it loaded is saved
//   zandor pack FOLDER -o NAME             writes NAME, the game in FOLDER as one executable
//   zandor pack --web FOLDER -o DIR        writes DIR, the game in FOLDER as a web page
// A packed game (an executable written by pack) runs its own game whatever its arguments.
// An escaped exception is reported on standard error and the exit status is 1; exit(status) ends
// with that status; a mistake on the command line is reported with the usage and the exit status
// is 2.

#include "bindings/top_level.hpp"
#include "host/bytecode_check.h"
#include "host/command_line.h"
#include "host/exit_signals.h"
#include "host/program.h"
#include "host/startup.h"
#include "stdlib/stdlib.h"
#include "host/frame_tasks.h"
#include "host/framework_feature.h"
#include "host/pack.h"
#include "host/pack_web.h"
#include "host/packed_game.h"
#include "host/watch.h"
#include "zandor_version.h"
#include "engine_host.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <vector>


// Runs Ruby source under `name` (so backtraces name the file). Answers false on an exception.
static bool
run_source(mrb_state *mrb, const std::string &source, const char *name)
{
  run_source_at_top_level(mrb, source.data(), source.size(), name);
  return mrb->exc == nullptr;
}

// A file named on the command line that cannot be read is the caller's mistake, not the
// script's: said in one line, before anything runs. Only regular files are read: opening a FIFO
// would wait for a writer forever.
static bool
readable(const std::string &path)
{
  struct stat info;
  if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    fprintf(stderr, "zandor: cannot read %s: %s\n", path.c_str(),
            S_ISDIR(info.st_mode) ? strerror(EISDIR) : "not a regular file (a FIFO, a device or a socket)");
    return false;
  }
  FILE *file = fopen(path.c_str(), "rb");
  if (file == nullptr) {
    fprintf(stderr, "zandor: cannot read %s: %s\n", path.c_str(), strerror(errno));
    return false;
  }
  fclose(file);
  return true;
}

// A bytecode file named on the command line is checked before it is loaded: a damaged one is
// reported in one line, "zandor: FILE: damaged bytecode (reason)", and nothing of it runs.
static bool
sound_bytecode(const std::string &path)
{
  FILE *file = fopen(path.c_str(), "rb");
  if (file == nullptr) return true;     // load_script_file reports it
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  size_t count;
  while ((count = fread(chunk, 1, sizeof chunk, file)) > 0) {
    bytes.insert(bytes.end(), chunk, chunk + count);
    if (bytes.size() >= 4 && memcmp(bytes.data(), "RITE", 4) != 0) break;   // source, not bytecode
  }
  fclose(file);
  if (bytes.size() < 4 || memcmp(bytes.data(), "RITE", 4) != 0) return true;
  std::string why;
  if (check_bytecode(bytes.data(), bytes.size(), why)) return true;
  fprintf(stderr, "zandor: %s: damaged bytecode (%s)\n", path.c_str(), why.c_str());
  return false;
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
  provide_framework_feature(mrb);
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
    if (!(ok = readable(path) && sound_bytecode(path) && load_script_file(mrb, path.c_str()))) break;
  }
  if (ok && program.has_code) ok = run_source(mrb, program.code, "-e");
  else if (ok) ok = readable(program.script) && sound_bytecode(program.script) && load_script_file(mrb, program.script.c_str());
  return ok;
}

int
main(int argc, char **argv)
{
  flush_output_on_exit_signals();
  int packed = run_packed_game(argc, argv);
  if (packed >= 0) return packed;
  if (argc >= 3 && strcmp(argv[1], "pack") == 0 && strcmp(argv[2], "--web") == 0) return pack_web_command(argc, argv);
  if (argc >= 2 && strcmp(argv[1], "pack") == 0) return pack_command(argc, argv);

  CommandLine line;
  std::string mistake;
  switch (parse_command_line(argc, argv, line, mistake)) {
  case CommandLineResult::HELP:
    print_usage(stdout, true);
    return 0;
  case CommandLineResult::VERSION:
    puts("zandor " ZANDOR_VERSION_STRING);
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
  if (!run_program(program, mrb) && mrb->exc == nullptr) {
    // A file could not be read (already said), perhaps after another opened a window
    PrepareForExit();
    return 1;
  }
  return finish_script(mrb);
}
