// Resolving zandor's target: a script file, or a folder holding main.rb or main.mrb.

#include "host/program.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

// stat follows symbolic links, so a link to a folder counts as a folder.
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
  // Anything that exists and is not a folder counts, not only regular files.
  return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

static std::string
current_directory(void)
{
  char buffer[PATH_MAX];
  // The result is empty when getcwd fails; absolute then leaves every path as it was given.
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

// `path` as seen from the caller's directory, usable from any directory.
static std::string
absolute(const std::string &path, const std::string &start)
{
  // Absolute paths, empty paths and an unknown start pass unchanged; "lib/a.rb" from "/home/u"
  // gives "/home/u/lib/a.rb".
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

  // A folder target runs from inside the folder, so -r files are fixed to the caller's directory.
  // For a script or -e they stay as they were typed.
  bool folder = !line.has_code && is_directory(line.target);
  for (const std::string &file : line.required) {
    program.required.push_back(folder ? absolute(file, program.start_directory) : file);
  }
  if (line.has_code) return true;
  if (!folder) {
    program.script = line.target;
    return true;
  }

  // main.rb wins when both files exist.
  for (const char *main : { "main.rb", "main.mrb" }) {
    std::string candidate = line.target + "/" + main;
    if (is_file(candidate)) {
      // The script is kept relative to directory, and program_files joins the two.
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
  // With start /home/u and directory game, the base is /home/u/game and main.rb becomes
  // /home/u/game/main.rb; required files that are already absolute pass through.
  const std::string &base = program.directory.empty() ? program.start_directory
                                                      : absolute(program.directory, program.start_directory);
  std::vector<std::string> files;
  for (const std::string &file : program.required) files.push_back(absolute(file, base));
  // The main script comes last, where program_hash takes it with files.back(); with -e there is
  // none.
  if (!program.script.empty()) files.push_back(absolute(program.script, base));
  return files;
}
