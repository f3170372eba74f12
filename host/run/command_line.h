// zandor's command line: one table of options gives both the parser and the --help text.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct CommandLine {
  std::vector<std::string> required;   // -r FILE, in order
  bool has_code = false;               // -e CODE
  std::string code;
  std::string target;                  // SCRIPT or FOLDER, when there is no -e
  int first_arg = 0;                   // index in argv of the first argument for ARGV
  bool watch = false;
  double screenshot_after = -1.0;      // seconds; negative: no screenshot
  long screenshot_after_frames = 0;    // frames; 0: no screenshot
  std::string record;                  // --record FILE
  std::string replay;                  // --replay FILE
  bool replay_then_live = false;
  bool replay_anyway = false;
};

enum class CommandLineResult { RUN, HELP, VERSION, MISTAKE };

// Reads argv. On MISTAKE `mistake` says what was wrong, in a sentence without the program name.
CommandLineResult parse_command_line(int argc, char **argv, CommandLine &line, std::string &mistake);

// The usage lines; with `options` also every option with its meaning (the --help text).
void print_usage(FILE *stream, bool options);
