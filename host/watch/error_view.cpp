// The error screen's picture: see error_view.h.

#include "host/watch/error_view.h"
#include "host/watch/error_style.h"

#include "engine.h"

#include <algorithm>

using namespace error_style;

// Keeps an ErrorView fitted to the window and draws it each frame. fit_error_view lays it out
// again only when the screen size changes. scroll_error_view moves its first shown line, and
// draw_error_view paints the heading, the visible report lines and the help from that state. The
// report gets the room between the heading and the wrapped help.
static constexpr Color BACKGROUND = { 40, 18, 22, 255 };
static constexpr Color HELP = { 150, 150, 150, 255 };
static constexpr int HELP_SIZE = SIZE;

static int
text_width(const std::string &text, int size)
{
  return MeasureText(text.c_str(), size);
}

static void
lay_out(ErrorView &view, const std::string &report, const char *help)
{
  view.width = GetScreenWidth();
  view.height = GetScreenHeight();
  int width = view.width - 2*MARGIN;
  view.help = wrap_lines(help, width, HELP_SIZE, text_width);
  // The heading line plus one blank line: 20 + 2*24 = 68 pixels from the top.
  int top = MARGIN + 2*LINE;
  int bottom = view.height - MARGIN - (int)view.help.size()*(HELP_SIZE + SPACING) - SPACING;
  view.report = layout_report(report, width, bottom - top, SPACING, text_width);
  // A new layout can have fewer lines, so a kept offset could point past the end.
  view.first = 0;
}

void
fit_error_view(ErrorView &view, const std::string &report, const char *help, const char *scrolling_help)
{
  // Empty help means the view was never laid out.
  if (view.width == GetScreenWidth() && view.height == GetScreenHeight() && !view.help.empty()) return;
  lay_out(view, report, help);
  // The longer help may wrap to more lines, which shrinks the report box, so the layout is redone
  // with it.
  if (view.report.scrolls) lay_out(view, report, scrolling_help);
}

void
scroll_error_view(ErrorView &view)
{
  if (!view.report.scrolls) return;
  int step = (IsKeyPressed(KEY_DOWN) ? 1 : 0) - (IsKeyPressed(KEY_UP) ? 1 : 0) - (int)GetMouseWheelMove() * 3 +
             (IsKeyPressed(KEY_PAGE_DOWN) ? view.report.visible : 0) - (IsKeyPressed(KEY_PAGE_UP) ? view.report.visible : 0);
  int last = (int)view.report.lines.size() - view.report.visible;
  // Example: 30 lines with 10 visible gives last 20, so first stays within 0..20; when all lines
  // fit, last is negative and first stays 0.
  view.first = std::max(0, std::min(std::max(last, 0), view.first + step));
}

void
draw_error_view(const ErrorView &view, const char *notice)
{
  BeginDrawing();
  ClearBackground(BACKGROUND);
  DrawText("The script stopped with an error", MARGIN, MARGIN, SIZE, HEADING);
  int y = MARGIN + 2*LINE;
  const ReportLayout &report = view.report;
  for (int i = view.first; i < (int)report.lines.size() && i < view.first + report.visible; i++) {
    const std::string &line = report.lines[i];
    bool suggestion = line.rfind("Did you mean?", 0) == 0;
    DrawText(line.c_str(), MARGIN, y, report.size, suggestion ? SUGGESTION : TEXT);
    y += report.size + SPACING;
  }
  // The notice takes the place of the first help line.
  y = view.height - MARGIN - (int)view.help.size()*(HELP_SIZE + SPACING) + SPACING;
  if (notice != nullptr) {
    DrawText(notice, MARGIN, y, HELP_SIZE, HELP);
  } else {
    for (const std::string &line : view.help) {
      DrawText(line.c_str(), MARGIN, y, HELP_SIZE, HELP);
      y += HELP_SIZE + SPACING;
    }
  }
  EndDrawing();
}
