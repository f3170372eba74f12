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
  bool watch_restart = false;          // --watch=restart: every save starts a new run
  double screenshot_after = -1.0;      // seconds; negative: no screenshot
  bool console = false;                // --console: Ruby lines from standard input
  long screenshot_after_frames = 0;    // frames; 0: no screenshot
  std::string record;                  // --record FILE
  std::string replay;                  // --replay FILE
  bool replay_then_live = false;
  bool replay_anyway = false;
};

// zandor pack [--web] FOLDER -o NAME [--follow-links]
struct PackLine {
  std::string folder, output;
  bool web = false;
  bool follow_links = false;
};

enum class CommandLineResult { RUN, PACK, HELP, VERSION, MISTAKE, PACK_MISTAKE };

// Reads argv: a run into `line`, the pack sub-command into `pack`. On MISTAKE `mistake` says what
// was wrong, in a sentence without the program name; on PACK_MISTAKE the pack command line was
// malformed (print_pack_usage says how it goes).
CommandLineResult parse_command_line(int argc, char **argv, CommandLine &line, PackLine &pack, std::string &mistake);

// The usage lines; with `options` also every option with its meaning (the --help text).
void print_usage(FILE *stream, bool options);

// The pack sub-command's usage, its options and their meaning (`web`: pack --web's).
void print_pack_usage(FILE *stream, bool web);
