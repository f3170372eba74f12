// zandor's options. Options come before SCRIPT or FOLDER (or end with -e CODE); everything after
// that goes to the script's ARGV, so `zandor game.rb --help` hands --help to the game.

#include "host/run/command_line.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

enum class OptionId { CODE, REQUIRE, WATCH, SCREENSHOT_AFTER, HELP, VERSION,
                      SCREENSHOT_AFTER_FRAMES, RECORD, REPLAY, REPLAY_THEN_LIVE, REPLAY_ANYWAY };

struct Option {
  OptionId id;
  const char *short_name;   // "-e", or nullptr
  const char *long_name;    // "--watch", or nullptr
  const char *value;        // the value's name in the help text; nullptr: takes none
  const char *meaning;
};

} // namespace

static const Option OPTIONS[] = {
  { OptionId::CODE, "-e", nullptr, "CODE",
    "run CODE instead of a script file; the arguments\n"
    "after CODE go to ARGV" },
  { OptionId::REQUIRE, "-r", nullptr, "FILE",
    "run FILE first (may be repeated: the files run\n"
    "in the order given)" },
  { OptionId::WATCH, nullptr, "--watch", nullptr,
    "developer mode: whenever a script file the\n"
    "program loaded is saved, run it again in the\n"
    "same window; an error shows in the window" },
  { OptionId::SCREENSHOT_AFTER, nullptr, "--screenshot-after", "SECONDS",
    "SECONDS after the window opens, write\n"
    "screenshot.png in the working directory at the\n"
    "end of a frame; window_should_close? then\n"
    "answers true" },
  { OptionId::SCREENSHOT_AFTER_FRAMES, nullptr, "--screenshot-after-frames", "N",
    "at the end of the Nth frame, write\n"
    "screenshot.png in the working directory;\n"
    "window_should_close? then answers true" },
  { OptionId::RECORD, nullptr, "--record", "FILE",
    "write to FILE, frame by frame, everything the\n"
    "program observes from outside (input, clocks,\n"
    "audio progress, clipboard, random seeds)" },
  { OptionId::REPLAY, nullptr, "--replay", "FILE",
    "run the program on the observations recorded\n"
    "in FILE instead of live ones (real input is\n"
    "ignored); the run ends with the recording" },
  { OptionId::REPLAY_THEN_LIVE, nullptr, "--replay-then-live", nullptr,
    "with --replay: go on with live input once\n"
    "the recording is played" },
  { OptionId::REPLAY_ANYWAY, nullptr, "--replay-anyway", nullptr,
    "with --replay: replay a recording made from\n"
    "another program (or another version of it)" },
  { OptionId::HELP, "-h", "--help", nullptr, "print this help and exit" },
  { OptionId::VERSION, nullptr, "--version", nullptr, "print the version and exit" },
};

// The option named by `arg` (up to `length` bytes, which excludes a "=value" part), or nullptr.
static const Option *
find_option(const char *arg, size_t length)
{
  for (const Option &option : OPTIONS) {
    for (const char *name : { option.short_name, option.long_name }) {
      if (name && strlen(name) == length && strncmp(name, arg, length) == 0) return &option;
    }
  }
  return nullptr;
}

// A number of frames: a whole decimal number, at least 1.
static bool
parse_frames(const char *text, long &frames)
{
  char *end = nullptr;
  errno = 0;
  frames = strtol(text, &end, 10);
  return end != text && *end == '\0' && errno == 0 && frames >= 1;
}

// Options that make sense only together, or not at all together.
static bool
check_combinations(const CommandLine &line, std::string &mistake)
{
  if (!line.record.empty() && !line.replay.empty()) {
    mistake = "--record and --replay cannot be used together";
  } else if ((line.replay_then_live || line.replay_anyway) && line.replay.empty()) {
    mistake = std::string(line.replay_then_live ? "--replay-then-live" : "--replay-anyway") + " needs --replay FILE";
  } else if (line.watch && (!line.record.empty() || !line.replay.empty())) {
    mistake = "--watch cannot be used with --record or --replay";
  }
  return mistake.empty();
}

// A number of seconds: a whole decimal number, finite and not negative.
static bool
parse_seconds(const char *text, double &seconds)
{
  char *end = nullptr;
  seconds = strtod(text, &end);
  return end != text && *end == '\0' && std::isfinite(seconds) && seconds >= 0.0;
}

CommandLineResult
parse_command_line(int argc, char **argv, CommandLine &line, std::string &mistake)
{
  int next = 1;
  while (next < argc) {
    const char *arg = argv[next];
    if (strcmp(arg, "--") == 0) { next++; break; }
    if (arg[0] != '-' || arg[1] == '\0') break;      // the script, or "-" as a file name

    // Long options also take their value as --name=value
    const char *equals = strncmp(arg, "--", 2) == 0 ? strchr(arg, '=') : nullptr;
    size_t name_length = equals ? (size_t)(equals - arg) : strlen(arg);
    const Option *option = find_option(arg, name_length);
    std::string name(arg, name_length);
    if (option == nullptr) {
      mistake = "unknown option '" + name + "'";
      return CommandLineResult::MISTAKE;
    }

    const char *value = nullptr;
    if (option->value) {
      if (equals) {
        value = equals + 1;
      } else if (next + 1 < argc) {
        value = argv[++next];
      } else {
        mistake = name + " needs " + option->value;
        return CommandLineResult::MISTAKE;
      }
    } else if (equals) {
      mistake = name + " takes no value";
      return CommandLineResult::MISTAKE;
    }
    next++;

    switch (option->id) {
    case OptionId::CODE:
      line.has_code = true;
      line.code = value;
      line.first_arg = next;
      return check_combinations(line, mistake) ? CommandLineResult::RUN : CommandLineResult::MISTAKE;
    case OptionId::REQUIRE:
      line.required.push_back(value);
      break;
    case OptionId::WATCH:
      line.watch = true;
      break;
    case OptionId::SCREENSHOT_AFTER:
      if (!parse_seconds(value, line.screenshot_after)) {
        mistake = name + " needs a number of seconds, not '" + value + "'";
        return CommandLineResult::MISTAKE;
      }
      break;
    case OptionId::SCREENSHOT_AFTER_FRAMES:
      if (!parse_frames(value, line.screenshot_after_frames)) {
        mistake = name + " needs a number of frames (1 or more), not '" + value + "'";
        return CommandLineResult::MISTAKE;
      }
      break;
    case OptionId::RECORD:
      line.record = value;
      break;
    case OptionId::REPLAY:
      line.replay = value;
      break;
    case OptionId::REPLAY_THEN_LIVE:
      line.replay_then_live = true;
      break;
    case OptionId::REPLAY_ANYWAY:
      line.replay_anyway = true;
      break;
    case OptionId::HELP:
      return CommandLineResult::HELP;
    case OptionId::VERSION:
      if (argc != 2) {
        mistake = name + " takes no other arguments";
        return CommandLineResult::MISTAKE;
      }
      return CommandLineResult::VERSION;
    }
  }

  if (next >= argc) {
    mistake = "no script or folder given";
    return CommandLineResult::MISTAKE;
  }
  line.target = argv[next];
  line.first_arg = next + 1;
  return check_combinations(line, mistake) ? CommandLineResult::RUN : CommandLineResult::MISTAKE;
}

void
print_usage(FILE *stream, bool options)
{
  fputs("usage: zandor [OPTIONS] SCRIPT|FOLDER [ARGS...]\n"
        "       zandor [OPTIONS] -e CODE [ARGS...]\n"
        "       zandor pack FOLDER -o NAME\n", stream);
  if (!options) {
    fputs("Try 'zandor --help' for the options.\n", stream);
    return;
  }
  fputs("\n"
        "Runs a Ruby script (.rb source or .mrb bytecode) with the game library.\n"
        "A FOLDER runs its main.rb (or main.mrb) with FOLDER as the working directory;\n"
        "a SCRIPT runs in the current directory. ARGS go to the script's ARGV.\n"
        "pack writes NAME, one executable holding zandor and the game in FOLDER.\n"
        "\n"
        "Options:\n", stream);
  for (const Option &option : OPTIONS) {
    std::string names;
    if (option.short_name) names = option.short_name;
    if (option.long_name) names += (names.empty() ? "" : ", ") + std::string(option.long_name);
    if (option.value) names += std::string(" ") + option.value;
    // The meaning starts in column 31; its further lines are indented to match
    fprintf(stream, "  %-27s ", names.c_str());
    for (const char *at = option.meaning; *at; at++) {
      fputc(*at, stream);
      if (*at == '\n') fprintf(stream, "%30s", "");
    }
    fputc('\n', stream);
  }
}
