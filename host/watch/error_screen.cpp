// The error screen draws with the library's built-in font on a plain background: the report's
// lines (wrapped to the window, error_screen_layout.h), the "Did you mean?" line picked out,
// and a line of help.

#include "host/watch/error_screen.h"
#include "host/watch/error_screen_layout.h"
#include "host/run/frame_tasks.h"

#include "engine.h"
#include "engine_host.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

static constexpr Color BACKGROUND = { 40, 18, 22, 255 };
static constexpr Color HEADING = { 255, 110, 110, 255 };
static constexpr Color TEXT = { 235, 235, 235, 255 };
static constexpr Color SUGGESTION = { 255, 220, 90, 255 };
static constexpr Color HELP = { 150, 150, 150, 255 };
static constexpr int MARGIN = 20;
static constexpr int SIZE = 20;           // twice the built-in font's base size: crisp
static constexpr int SPACING = 4;         // between two lines
static constexpr int LINE = SIZE + SPACING;
static constexpr int HELP_SIZE = SIZE;
static constexpr double NOTICE_SECONDS = 2.0;    // how long "copied" shows
static constexpr int KEY_LETTER_C = 'C';
// Each frame of the screen lasts at least this long, whatever the script set as its target
static constexpr std::chrono::milliseconds FRAME(30);

static int
text_width(const std::string &text, int size)
{
  return MeasureText(text.c_str(), size);
}

namespace {

// The screen laid out for the window's size: the report, and the help wrapped at the bottom.
struct Screen {
  int width = 0, height = 0;
  ReportLayout report;
  std::vector<std::string> help;
  int first = 0;                 // the first report line shown, when it scrolls
};

} // namespace

static void
lay_out(Screen &screen, const std::string &report, const char *help)
{
  screen.width = GetScreenWidth();
  screen.height = GetScreenHeight();
  int width = screen.width - 2*MARGIN;
  screen.help = wrap_lines(help, width, HELP_SIZE, text_width);
  int top = MARGIN + 2*LINE;
  int bottom = screen.height - MARGIN - (int)screen.help.size()*(HELP_SIZE + SPACING) - SPACING;
  screen.report = layout_report(report, width, bottom - top, SPACING, text_width);
  screen.first = 0;
}

static void
draw(const Screen &screen, bool copied)
{
  BeginDrawing();
  ClearBackground(BACKGROUND);
  DrawText("The script stopped with an error", MARGIN, MARGIN, SIZE, HEADING);
  int y = MARGIN + 2*LINE;
  const ReportLayout &report = screen.report;
  for (int i = screen.first; i < (int)report.lines.size() && i < screen.first + report.visible; i++) {
    const std::string &line = report.lines[i];
    bool suggestion = line.rfind("Did you mean?", 0) == 0;
    DrawText(line.c_str(), MARGIN, y, report.size, suggestion ? SUGGESTION : TEXT);
    y += report.size + SPACING;
  }
  y = screen.height - MARGIN - (int)screen.help.size()*(HELP_SIZE + SPACING) + SPACING;
  if (copied) {
    DrawText("Copied the report to the clipboard.", MARGIN, y, HELP_SIZE, HELP);
  } else {
    for (const std::string &line : screen.help) {
      DrawText(line.c_str(), MARGIN, y, HELP_SIZE, HELP);
      y += HELP_SIZE + SPACING;
    }
  }
  EndDrawing();
}

// Up, Down, Page Up, Page Down and the mouse wheel move a report that does not fit.
static void
scroll(Screen &screen)
{
  int step = (IsKeyPressed(KEY_DOWN) ? 1 : 0) - (IsKeyPressed(KEY_UP) ? 1 : 0) - (int)GetMouseWheelMove() * 3 +
             (IsKeyPressed(KEY_PAGE_DOWN) ? screen.report.visible : 0) - (IsKeyPressed(KEY_PAGE_UP) ? screen.report.visible : 0);
  int last = (int)screen.report.lines.size() - screen.report.visible;
  screen.first = std::max(0, std::min(std::max(last, 0), screen.first + step));
}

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

  Screen screen;
  double copied_at = -1.0;
  while (!WindowShouldClose()) {
    if (screen.width != GetScreenWidth() || screen.height != GetScreenHeight() || screen.help.empty()) {
      lay_out(screen, report, "Save a file to run again.  Ctrl+C copies this report.  Escape quits.");
      if (screen.report.scrolls) {
        lay_out(screen, report, "Save a file to run again.  Ctrl+C copies this report.  Escape quits.  "
                                "Up and Down scroll.");
      }
    }
    bool control = IsKeyDown(KEY_LEFT_CONTROL) || IsKeyDown(KEY_RIGHT_CONTROL) ||
                   IsKeyPressed(KEY_LEFT_CONTROL) || IsKeyPressed(KEY_RIGHT_CONTROL);   // a quick chord
    if (control && IsKeyPressed(KEY_LETTER_C)) {
      SetClipboardText(report.c_str());
      copied_at = GetTime();
    }
    if (screen.report.scrolls) scroll(screen);
    draw(screen, copied_at >= 0.0 && GetTime() - copied_at < NOTICE_SECONDS);
    std::this_thread::sleep_for(FRAME);
  }
  return reload_requested() ? ErrorScreenEnd::RELOAD : ErrorScreenEnd::QUIT;
}
