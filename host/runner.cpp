// zandor: runs Ruby scripts with the same start-up as brell (options: run/command_line.cpp).
//   zandor [-r FILE]... SCRIPT [ARGS...]   runs each FILE, then SCRIPT (.rb source or .mrb bytecode)
//   zandor [-r FILE]... FOLDER [ARGS...]   runs FOLDER/main.rb (or main.mrb) inside FOLDER
//   zandor -e CODE [ARGS...]               runs CODE
//   zandor --watch SCRIPT|FOLDER           reloads a saved file it required into the running game
//   zandor --watch=restart SCRIPT|FOLDER   runs it again whenever a file it loaded is saved
//   zandor --console SCRIPT|FOLDER         runs Ruby lines from standard input in the running game
//   zandor --record FILE SCRIPT|FOLDER     notes what it observes from outside in FILE
//   zandor --replay FILE SCRIPT|FOLDER     runs it on FILE's observations instead
//   zandor pack FOLDER -o NAME             writes NAME, the game in FOLDER as one executable
//   zandor pack --web FOLDER -o DIR        writes DIR, the game in FOLDER as a web page
// A packed game (an executable written by pack) runs its own game whatever its arguments.
// An escaped exception is reported on standard error and the exit status is 1; exit(status) ends
// with that status; a mistake on the command line is reported with the usage and the exit status
// is 2.

#include "host/console/console.h"
#include "host/console/console_overlay.h"
#include "host/record/recording_run.h"
#include "host/pack/pack.h"
#include "host/pack/pack_web.h"
#include "host/pack/packed_game.h"
#include "host/run/command_line.h"
#include "host/run/frame_tasks.h"
#include "host/run/program.h"
#include "host/start/exit_signals.h"
#include "host/start/startup.h"
#include "host/watch/watch.h"
#include "zandor_version.h"
#include "engine_host.h"

#include <cstdio>
#include <string>

int
main(int argc, char **argv)
{
  flush_output_on_exit_signals();
  int packed = run_packed_game(argc, argv);
  if (packed >= 0) return packed;

  CommandLine line;
  PackLine pack;
  std::string mistake;
  switch (parse_command_line(argc, argv, line, pack, mistake)) {
  case CommandLineResult::PACK:
    if (pack.web) return pack_web(pack.folder.c_str(), pack.output.c_str());
    return pack_game(pack.folder.c_str(), pack.output.c_str(), pack.follow_links);
  case CommandLineResult::PACK_MISTAKE:
    print_pack_usage(stderr, pack.web);
    return 2;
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
  set_screenshot_after_frames(line.screenshot_after_frames);
  if (line.console) start_console_input();
  enable_console_overlay(line.watch);      // F1, in developer mode
  update_frame_hook();
  if (line.watch) return watch_program(program, !line.watch_restart);
  if (!start_recording_or_replay(line, program)) return 1;

  mrb_state *mrb = open_program(program);
  if (mrb == nullptr) return 1;
  if (!observe_interpreter(mrb) || (!run_program(program, mrb) && mrb->exc == nullptr)) {
    // A file could not be read (already said), perhaps after another opened a window
    PrepareForExit();
    finish_recording();
    return 1;
  }
  int status = finish_script(mrb);
  finish_recording();
  return status;
}
