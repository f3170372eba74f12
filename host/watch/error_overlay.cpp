// The overlay is laid out as the error screen lays out its report (error_screen_layout.h), with
// the library's built-in font, and drawn through DrawOverFrame so that the script's camera,
// scissor and blend mode do not move it.

#include "host/watch/error_overlay.h"
#include "host/watch/error_screen_layout.h"
#include "host/watch/error_style.h"

#include "engine.h"
#include "engine_host.h"

using namespace error_style;

static constexpr Color DIM = { 16, 6, 8, 190 };          // over the game: dark, the game still seen
static constexpr Color HELP = { 170, 170, 170, 255 };
static constexpr const char *HELP_TEXT = "The game goes on underneath. Save a fix to go on; the rest of the game is kept.";

namespace {

struct Overlay {
  bool shown = false;
  std::string heading, report;
  int width = 0, height = 0;                // the window size `layout` and `help` were made for
  ReportLayout layout = {};
  std::vector<std::string> heading_lines, help;
};

} // namespace

static Overlay overlay;

static int
text_width(const std::string &text, int size)
{
  return MeasureText(text.c_str(), size);
}

void
show_error_overlay(const std::string &heading, const std::string &report)
{
  overlay.shown = true;
  overlay.heading = heading;
  overlay.report = report;
  overlay.width = 0;              // laid out at the next frame
}

void
hide_error_overlay(void)
{
  overlay = Overlay{};
}

bool
error_overlay_shown(void)
{
  return overlay.shown;
}

static void
lay_out(int width, int height)
{
  overlay.width = width;
  overlay.height = height;
  overlay.heading_lines = wrap_lines(overlay.heading, width - 2*MARGIN, SIZE, text_width);
  overlay.help = wrap_lines(HELP_TEXT, width - 2*MARGIN, SIZE, text_width);
  int top = MARGIN + ((int)overlay.heading_lines.size() + 1)*LINE;
  int bottom = height - MARGIN - (int)overlay.help.size()*LINE - SPACING;
  overlay.layout = layout_report(overlay.report, width - 2*MARGIN, bottom - top, SPACING, text_width);
}

static void
draw(void *)
{
  int width = GetScreenWidth(), height = GetScreenHeight();
  if (width != overlay.width || height != overlay.height) lay_out(width, height);
  DrawRectangle(0, 0, width, height, DIM);
  int y = MARGIN;
  for (const std::string &line : overlay.heading_lines) {
    DrawText(line.c_str(), MARGIN, y, SIZE, HEADING);
    y += LINE;
  }
  y += LINE;
  const ReportLayout &layout = overlay.layout;
  for (int i = 0; i < (int)layout.lines.size() && i < layout.visible; i++) {
    const std::string &line = layout.lines[i];
    DrawText(line.c_str(), MARGIN, y, layout.size, line.rfind("Did you mean?", 0) == 0 ? SUGGESTION : TEXT);
    y += layout.size + SPACING;
  }
  y = height - MARGIN - (int)overlay.help.size()*LINE + SPACING;
  for (const std::string &line : overlay.help) {
    DrawText(line.c_str(), MARGIN, y, SIZE, HELP);
    y += LINE;
  }
}

void
draw_error_overlay(void)
{
  if (overlay.shown) DrawOverFrame(draw, nullptr);
}
