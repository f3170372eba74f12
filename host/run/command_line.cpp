// zandor's options. Options come before SCRIPT or FOLDER (or end with -e CODE); everything after
// that goes to the script's ARGV, so `zandor game.rb --help` hands --help to the game.

#include "host/run/command_line.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Each row of OPTIONS has its own id, and the parser's switch acts on it.
enum class OptionId { CODE, REQUIRE, WATCH, WATCH_RESTART, SCREENSHOT_AFTER, HELP, VERSION, CONSOLE,
                      SCREENSHOT_AFTER_FRAMES, RECORD, REPLAY, REPLAY_THEN_LIVE, REPLAY_ANYWAY,
                      PACK, PACK_OUTPUT, PACK_WEB, PACK_FOLLOW_LINKS };

// Which command line an option belongs to: a run's, or a sub-command's (written without dashes,
// first on the line) and the options that follow it.
enum class Command { RUN, PACK };

// One row of the option table, read by both the parser and the help text.
struct Option {
  OptionId id;
  const char *short_name;   // "-e", or nullptr
  const char *long_name;    // "--watch", or a sub-command's name ("pack"); or nullptr
  const char *value;        // the value's name in the help text; nullptr: takes none
  const char *meaning;
  // Rows default to the run's options, so only the pack rows set this field.
  Command command = Command::RUN;
};

} // namespace

// The table's order is the order of the help text. A new option needs a row here and a case in
// parse_command_line's switch. The PACK row names the sub-command itself: find_option and
// print_options skip it, and only find_sub_command matches it.
static const Option OPTIONS[] = {
  { OptionId::CODE, "-e", nullptr, "CODE",
    "run CODE instead of a script file; the arguments\n"
    "after CODE go to ARGV" },
  { OptionId::REQUIRE, "-r", nullptr, "FILE",
    "run FILE first (may be repeated: the files run\n"
    "in the order given)" },
  { OptionId::WATCH, nullptr, "--watch", nullptr,
    "developer mode: a saved file the program\n"
    "required is reloaded into the running game,\n"
    "which keeps its state (on_reload(paths) is\n"
    "called after); a saved main script runs the\n"
    "program again in the same window; an error\n"
    "shows in the window" },
  { OptionId::WATCH_RESTART, nullptr, "--watch=restart", nullptr,
    "developer mode that runs the whole program\n"
    "again, in the same window, whenever a script\n"
    "file it loaded is saved" },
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
  { OptionId::CONSOLE, nullptr, "--console", nullptr,
    "read Ruby lines from standard input while the\n"
    "game runs and print what each answers; under\n"
    "--watch F1 also opens the console in the window" },
  { OptionId::PACK, nullptr, "pack", nullptr, "the pack sub-command (below)", Command::PACK },
  { OptionId::PACK_OUTPUT, "-o", nullptr, "NAME",
    "the executable to write (with --web the\n"
    "folder): a new name or an earlier pack", Command::PACK },
  { OptionId::PACK_WEB, nullptr, "--web", nullptr,
    "write a folder that plays the game in a web\n"
    "browser: upload it as it stands", Command::PACK },
  { OptionId::PACK_FOLLOW_LINKS, nullptr, "--follow-links", nullptr,
    "pack a symbolic link that leads out of FOLDER\n"
    "as the file or folder it points to (without it\n"
    "such a link is refused)", Command::PACK },
};

// The option of `command` named by `arg` (up to `length` bytes, which excludes a "=value" part),
// or nullptr.
static const Option *
find_option(Command command, const char *arg, size_t length)
{
  for (const Option &option : OPTIONS) {
    // The sub-command row is never an option, whichever command is asked for.
    if (option.command != command || option.id == OptionId::PACK) continue;
    for (const char *name : { option.short_name, option.long_name }) {
      // The lengths must be equal, so a name must match whole. For example, "--watch=x" with
      // length 7 matches "--watch", but not "--watch=restart", whose name is 15 bytes long.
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
  // errno is cleared so that an out-of-range ERANGE from strtol can be told apart from an older
  // error.
  errno = 0;
  frames = strtol(text, &end, 10);
  // "" fails because nothing was read, "12x" fails on its trailing text and "0" fails the lower
  // bound.
  return end != text && *end == '\0' && errno == 0 && frames >= 1;
}

// Options that make sense only together, or not at all together.
static bool
check_combinations(const CommandLine &line, std::string &mistake)
{
  // Only the first clash found is reported, in this order.
  if (!line.record.empty() && !line.replay.empty()) {
    mistake = "--record and --replay cannot be used together";
  } else if ((line.replay_then_live || line.replay_anyway) && line.replay.empty()) {
    // When both flags are given without --replay, --replay-then-live is the one named.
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
  // strtod reads the text, so "1.5" gives 1.5. "inf" and "nan" parse but fail the finiteness
  // check, and "-1" fails the sign check.
  seconds = strtod(text, &end);
  return end != text && *end == '\0' && std::isfinite(seconds) && seconds >= 0.0;
}

// The pack sub-command's line, after its name: FOLDER once, -o NAME once, its flags in any order.
static CommandLineResult
parse_pack_line(int argc, char **argv, int next, PackLine &pack)
{
  // Anything not starting with '-' is the folder, so flags may come before or after it; "-" alone
  // is not an option name and counts as a mistake. A PACK_MISTAKE carries no message.
  bool has_folder = false, has_output = false;
  for (; next < argc; next++) {
    const char *arg = argv[next];
    if (arg[0] != '-') {
      if (has_folder) return CommandLineResult::PACK_MISTAKE;
      pack.folder = arg;
      has_folder = true;
      continue;
    }
    const Option *option = find_option(Command::PACK, arg, strlen(arg));
    if (option == nullptr) return CommandLineResult::PACK_MISTAKE;
    switch (option->id) {
    case OptionId::PACK_OUTPUT:
      // A second -o, or an -o with nothing after it, is a mistake.
      if (has_output || next + 1 >= argc) return CommandLineResult::PACK_MISTAKE;
      // The value is taken even if it starts with '-'.
      pack.output = argv[++next];
      has_output = true;
      break;
    case OptionId::PACK_WEB:
      pack.web = true;
      break;
    case OptionId::PACK_FOLLOW_LINKS:
      pack.follow_links = true;
      break;
    default:
      return CommandLineResult::PACK_MISTAKE;
    }
  }
  // A web page holds the game's files as they are: there is no link to follow
  if (!has_folder || !has_output || (pack.web && pack.follow_links)) return CommandLineResult::PACK_MISTAKE;
  return CommandLineResult::PACK;
}

// The sub-command named by argv[1], if any.
static const Option *
find_sub_command(int argc, char **argv)
{
  // Only argv[1] can name the sub-command; "pack" later on the line is a script, folder or
  // argument.
  if (argc < 2) return nullptr;
  for (const Option &option : OPTIONS) {
    if (option.id == OptionId::PACK && strcmp(option.long_name, argv[1]) == 0) return &option;
  }
  return nullptr;
}

CommandLineResult
parse_command_line(int argc, char **argv, CommandLine &line, PackLine &pack, std::string &mistake)
{
  // The pack line's own arguments start at argv[2].
  if (find_sub_command(argc, argv)) return parse_pack_line(argc, argv, 2, pack);

  int next = 1;
  while (next < argc) {
    const char *arg = argv[next];
    // "--" ends the options, so the next argument is the target even when it starts with '-'.
    if (strcmp(arg, "--") == 0) { next++; break; }
    // The first argument that is not an option ends the options; everything after the target goes
    // to ARGV.
    if (arg[0] != '-' || arg[1] == '\0') break;      // the script, or "-" as a file name

    // Long options also take their value as --name=value; an option named with its value
    // (--watch=restart) is found whole first
    const Option *whole = find_option(Command::RUN, arg, strlen(arg));
    // Only long options are split at '=' and only when the whole argument is not an option: "-r=x"
    // is reported as the unknown option '-r=x'.
    const char *equals = whole == nullptr && strncmp(arg, "--", 2) == 0 ? strchr(arg, '=') : nullptr;
    size_t name_length = equals ? (size_t)(equals - arg) : strlen(arg);
    const Option *option = whole ? whole : find_option(Command::RUN, arg, name_length);
    std::string name(arg, name_length);
    if (option == nullptr) {
      mistake = "unknown option '" + name + "'";
      return CommandLineResult::MISTAKE;
    }

    // A value comes after '=' or is the next argument, taken as it is: "-r --watch" requires a
    // file named --watch.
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
    // next now points past the option and any value taken from the next argument.
    next++;

    switch (option->id) {
    // -e ends the options: there is no target, and ARGV starts right after CODE.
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
    case OptionId::CONSOLE:
      line.console = true;
      break;
    // --watch=restart turns on both watch modes.
    case OptionId::WATCH_RESTART:
      line.watch = true;
      line.watch_restart = true;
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
    // --help answers at once, and the arguments after it are not checked.
    case OptionId::HELP:
      return CommandLineResult::HELP;
    case OptionId::VERSION:
      // argc is 2 only for a line like "zandor --version" with nothing else.
      if (argc != 2) {
        mistake = name + " takes no other arguments";
        return CommandLineResult::MISTAKE;
      }
      return CommandLineResult::VERSION;
    // find_option answers only a run's options, so these cases cannot be reached; they are listed
    // so that the switch names every id.
    case OptionId::PACK:
    case OptionId::PACK_OUTPUT:
    case OptionId::PACK_WEB:
    case OptionId::PACK_FOLLOW_LINKS:
      break;        // find_option answers only a run's options here
    }
  }

  // Only options were given, or nothing follows "--".
  if (next >= argc) {
    mistake = "no script or folder given";
    return CommandLineResult::MISTAKE;
  }
  line.target = argv[next];
  // For "zandor -r a.rb game.rb x y" the loop stops at index 3 (game.rb), so first_arg is 4 and
  // ARGV holds x and y.
  line.first_arg = next + 1;
  return check_combinations(line, mistake) ? CommandLineResult::RUN : CommandLineResult::MISTAKE;
}

// Each option of `command` with its meaning, the sub-command rows left out.
static void
print_options(FILE *stream, Command command)
{
  for (const Option &option : OPTIONS) {
    if (option.command != command || option.id == OptionId::PACK) continue;
    std::string names;
    if (option.short_name) names = option.short_name;
    if (option.long_name) names += (names.empty() ? "" : ", ") + std::string(option.long_name);
    if (option.value) names += std::string(" ") + option.value;
    // The meaning starts in column 31; its further lines are indented to match
    fprintf(stream, "  %-27s ", names.c_str());
    for (const char *at = option.meaning; *at; at++) {
      fputc(*at, stream);
      // After each newline inside a meaning, 30 spaces line the next line up under the first.
      if (*at == '\n') fprintf(stream, "%30s", "");
    }
    fputc('\n', stream);
  }
}

void
print_usage(FILE *stream, bool options)
{
  fputs("usage: zandor [OPTIONS] SCRIPT|FOLDER [ARGS...]\n"
        "       zandor [OPTIONS] -e CODE [ARGS...]\n"
        "       zandor pack [--web] FOLDER -o NAME [--follow-links]\n", stream);
  // With options false only the usage lines and a pointer to --help are printed.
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
  print_options(stream, Command::RUN);
  fputs("\n"
        "Options of pack:\n", stream);
  print_options(stream, Command::PACK);
}

void
print_pack_usage(FILE *stream, bool web)
{
  // The web form prints no option table; the executable form lists the pack options after its
  // text.
  if (web) {
    fputs("usage: zandor pack --web FOLDER -o DIR\n"
          "Writes DIR, a folder that plays the game in FOLDER in a web browser: upload it as it\n"
          "stands, or try it with  python3 -m http.server -d DIR\n", stream);
    return;
  }
  fputs("usage: zandor pack FOLDER -o NAME [--follow-links]\n"
        "Writes NAME, one executable that runs the game in FOLDER without the folder.\n"
        "NAME must be a new name or a regular file (an earlier pack).\n", stream);
  print_options(stream, Command::PACK);
}
