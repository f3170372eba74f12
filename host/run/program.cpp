// zandor's program: resolving its target (a script file, or a folder holding main.rb or
// main.mrb), opening its interpreter and running its files.

#include "host/run/program.h"

#include "host/run/frame_tasks.h"
#include "host/start/framework_feature.h"
#include "host/start/startup.h"
#include "script/loader.h"
#include "stdlib/stdlib.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

static bool
is_directory(const std::string &path)
{
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

static bool
is_file(const std::string &path)
{
  struct stat info;
  return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

static std::string
current_directory(void)
{
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

// `path` as seen from the caller's directory, usable from any directory.
static std::string
absolute(const std::string &path, const std::string &start)
{
  if (path.empty() || path[0] == '/' || start.empty()) return path;
  return start + "/" + path;
}

bool
resolve_program(const CommandLine &line, int argc, char **argv, Program &program, std::string &error)
{
  program = Program{};
  program.start_directory = current_directory();
  program.has_code = line.has_code;
  program.code = line.code;
  program.argc = argc;
  program.argv = argv;
  program.first_arg = line.first_arg;

  bool folder = !line.has_code && is_directory(line.target);
  for (const std::string &file : line.required) {
    program.required.push_back(folder ? absolute(file, program.start_directory) : file);
  }
  if (line.has_code) return true;
  if (!folder) {
    program.script = line.target;
    return true;
  }

  for (const char *main : { "main.rb", "main.mrb" }) {
    std::string candidate = line.target + "/" + main;
    if (is_file(candidate)) {
      program.script = main;
      program.directory = line.target;
      return true;
    }
  }
  error = line.target + " is a folder without main.rb or main.mrb";
  return false;
}

std::vector<std::string>
program_files(const Program &program)
{
  const std::string &base = program.directory.empty() ? program.start_directory
                                                      : absolute(program.directory, program.start_directory);
  std::vector<std::string> files;
  for (const std::string &file : program.required) files.push_back(absolute(file, base));
  if (!program.script.empty()) files.push_back(absolute(program.script, base));
  return files;
}

// Runs Ruby source under `name` (so backtraces name the file). Answers false on an exception.
static bool
run_source(mrb_state *mrb, const std::string &source, const char *name)
{
  run_named_text(mrb, source.data(), source.size(), name);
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
  set_running_interpreter(mrb);
  bool ok = true;
  for (const std::string &path : program.required) {
    if (!(ok = readable(path) && script_file_is_sound(path.c_str()) && load_script_file(mrb, path.c_str()))) break;
  }
  if (ok && program.has_code) ok = run_source(mrb, program.code, "-e");
  else if (ok) ok = readable(program.script) && script_file_is_sound(program.script.c_str()) && load_script_file(mrb, program.script.c_str());
  set_running_interpreter(nullptr);
  return ok;
}
