// The web runtime's program (zandor.wasm): runs the game the page has written into the
// in-memory file system, /game/main.mrb (bytecode from `zandor pack --web`) or /game/main.rb,
// inside /game, with the start-up of zandor (the built-in framework included). A damaged image
// is reported in one line and nothing of it runs; the page shows what reaches standard error.
// A script that stops with an error shows its report in the canvas as the error screen (the
// player has no terminal), and on standard error, which the page copies to the console.

#include "host/start/framework_feature.h"
#include "host/start/report.h"
#include "host/start/startup.h"
#include "host/watch/error_view.h"
#include "stdlib/stdlib.h"
#include "engine.h"

#include <cstdio>
#include <cstdlib>
#include <string>

static const char GAME_DIRECTORY[] = "/game";

// The report of the exception a script stopped with, empty when it ended well or by exit.
static std::string
pending_error_report(mrb_state *mrb)
{
  int status = 0;
  if (mrb->exc == nullptr || system_exit_status(mrb, mrb_obj_value(mrb->exc), &status)) return std::string();
  if (mrb->exc == mrb->nomem_err) return "Out of memory (NoMemoryError)\n";
  return exception_report(mrb, mrb_obj_value(mrb->exc));
}

// Keeps `report` on the canvas (opening one when the script had not) for as long as the page
// is open; the page's frames go on, so a long report scrolls.
static void
show_error_in_canvas(const std::string &report)
{
  if (!IsWindowReady()) InitWindow(800, 450, "zandor");
  if (!IsWindowReady()) return;
  EndScissorMode();       // the script may have failed between a begin and its end
  EndMode2D();
  SetExitKey(KEY_NULL);
  ErrorView view;
  for (;;) {
    fit_error_view(view, report, "The report is also in the browser's console.",
                   "The report is also in the browser's console.  Up and Down scroll.");
    scroll_error_view(view);
    draw_error_view(view, nullptr);
  }
}

int
main(int argc, char **argv)
{
  if (!DirectoryExists(GAME_DIRECTORY) || !ChangeDirectory(GAME_DIRECTORY)) {
    fprintf(stderr, "zandor: no game in %s: the page did not write one\n", GAME_DIRECTORY);
    return 1;
  }
  const bool compiled = FileExists("main.mrb");
  const char *script = compiled ? "main.mrb" : "main.rb";
  if (!compiled && !FileExists(script)) {
    fprintf(stderr, "zandor: the game has neither main.mrb nor main.rb\n");
    return 1;
  }
  if (compiled && !script_file_is_sound(script)) return 1;

  mrb_state *mrb = open_interpreter(argc, argv, 1);
  if (mrb == nullptr) {
    fputs("zandor: cannot create the interpreter\n", stderr);
    return 1;
  }
  provide_framework_feature(mrb);
  load_script_file(mrb, script);
  const std::string report = pending_error_report(mrb);
  const int status = finish_script(mrb);
  if (!report.empty()) show_error_in_canvas(report);
  // After the first yield main runs on rewound stacks, and what it returns reaches no one: the
  // page learns the end (Module.onExit) through exit
  exit(status);
}
