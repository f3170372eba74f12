// The error screen draws with the library's built-in font on a plain background: the report's
// lines (wrapped to the window), the "Did you mean?" line picked out, and a line of help.

#include "host/error_screen.h"
#include "host/frame_tasks.h"

#include "engine.h"
#include "engine_host.h"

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
static constexpr int LINE = SIZE + 4;
static constexpr double NOTICE_SECONDS = 2.0;    // how long "copied" shows
static constexpr int KEY_LETTER_C = 'C';
// Each frame of the screen lasts at least this long, whatever the script set as its target
static constexpr std::chrono::milliseconds FRAME(30);

// The report as lines that fit `columns` characters (the built-in font averages about half its
// size per character; wider lines are cut by the window's edge), tabs as four spaces.
static std::vector<std::string>
screen_lines(const std::string &report, size_t columns)
{
  std::vector<std::string> lines;
  std::string line;
  auto flush = [&] { lines.push_back(line); line.clear(); };
  for (char c : report) {
    if (c == '\n') { flush(); continue; }
    if (c == '\t') line += "    ";
    else line += c;
    if (line.size() >= columns) flush();
  }
  if (!line.empty()) flush();
  return lines;
}

static void
draw(const std::vector<std::string> &lines, bool copied)
{
  BeginDrawing();
  ClearBackground(BACKGROUND);
  DrawText("The script stopped with an error", MARGIN, MARGIN, SIZE, HEADING);
  int y = MARGIN + 2*LINE;
  int bottom = GetScreenHeight() - MARGIN - 2*LINE;
  for (const std::string &line : lines) {
    if (y > bottom) break;
    bool suggestion = line.rfind("Did you mean?", 0) == 0;
    DrawText(line.c_str(), MARGIN, y, SIZE, suggestion ? SUGGESTION : TEXT);
    y += LINE;
  }
  const char *help = copied ? "Copied the report to the clipboard."
                            : "Save a file to run again.  Ctrl+C copies this report.  Escape quits.";
  DrawText(help, MARGIN, GetScreenHeight() - MARGIN - SIZE, SIZE, HELP);
  EndDrawing();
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
    while (!reload_requested()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      look_for_changes();
    }
    return ErrorScreenEnd::RELOAD;
  }
  SetExitKey(KEY_ESCAPE);

  size_t columns = (size_t)((GetScreenWidth() - 2*MARGIN)/(SIZE*0.55));
  std::vector<std::string> lines = screen_lines(report, columns > 20 ? columns : 20);
  double copied_at = -1.0;
  while (!WindowShouldClose()) {
    bool control = IsKeyDown(KEY_LEFT_CONTROL) || IsKeyDown(KEY_RIGHT_CONTROL) ||
                   IsKeyPressed(KEY_LEFT_CONTROL) || IsKeyPressed(KEY_RIGHT_CONTROL);   // a quick chord
    if (control && IsKeyPressed(KEY_LETTER_C)) {
      SetClipboardText(report.c_str());
      copied_at = GetTime();
    }
    draw(lines, copied_at >= 0.0 && GetTime() - copied_at < NOTICE_SECONDS);
    std::this_thread::sleep_for(FRAME);
  }
  return reload_requested() ? ErrorScreenEnd::RELOAD : ErrorScreenEnd::QUIT;
}
