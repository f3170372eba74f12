// The --watch error screen: the report drawn as error_view.h does, until a save or the end.

#include "host/watch/error_screen.h"
#include "host/watch/error_view.h"
#include "host/run/frame_tasks.h"

#include "engine.h"
#include "engine_host.h"

#include <chrono>
#include <thread>

static constexpr double NOTICE_SECONDS = 2.0;    // how long "copied" shows
static constexpr int KEY_LETTER_C = 'C';
// Each frame of the screen lasts at least this long, whatever the script set as its target
static constexpr std::chrono::milliseconds FRAME(30);

ErrorScreenEnd
show_error_screen(const std::string &report)
{
  SetScriptEndRequested(false);
  if (!IsWindowReady()) InitWindow(800, 450, "zandor");
  EndScissorMode();       // the script may have failed between a begin and its end
  EndMode2D();
  if (!IsWindowReady()) {
    // No window to show it in: the report is on standard error; wait for the next save
    wait_for_save();
    return ErrorScreenEnd::RELOAD;
  }
  SetExitKey(KEY_ESCAPE);

  ErrorView view;
  double copied_at = -1.0;
  while (!WindowShouldClose()) {
    fit_error_view(view, report, "Save a file to run again.  Ctrl+C copies this report.  Escape quits.",
                   "Save a file to run again.  Ctrl+C copies this report.  Escape quits.  Up and Down scroll.");
    bool control = IsKeyDown(KEY_LEFT_CONTROL) || IsKeyDown(KEY_RIGHT_CONTROL) ||
                   IsKeyPressed(KEY_LEFT_CONTROL) || IsKeyPressed(KEY_RIGHT_CONTROL);   // a quick chord
    if (control && IsKeyPressed(KEY_LETTER_C)) {
      SetClipboardText(report.c_str());
      copied_at = GetTime();
    }
    scroll_error_view(view);
    bool copied = copied_at >= 0.0 && GetTime() - copied_at < NOTICE_SECONDS;
    draw_error_view(view, copied ? "Copied the report to the clipboard." : nullptr);
    std::this_thread::sleep_for(FRAME);
  }
  return reload_requested() ? ErrorScreenEnd::RELOAD : ErrorScreenEnd::QUIT;
}
