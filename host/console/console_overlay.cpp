// The console overlay (console_overlay.h): its keys, its history and its drawing.

#include "host/console/console_overlay.h"

#include "host/console/console.h"

#include "engine_host.h"

#include <deque>
#include <string>
#include <vector>

static constexpr int FONT_SIZE = 20;
static constexpr int LINE_HEIGHT = 22;
static constexpr int MARGIN = 8;
static constexpr size_t SHOWN_LINES = 6;          // history lines above the input line
static constexpr Color PANEL = { 0, 0, 0, 205 };  // the game shows through, dimmed
static constexpr Color HISTORY = { 200, 200, 200, 255 };
static constexpr Color INPUT = { 245, 245, 245, 255 };

namespace {

struct Overlay {
  bool enabled = false;
  bool open = false;
  std::string line;                       // being typed
  std::string pending;                    // an unfinished entry's lines
  std::vector<std::string> entered;       // lines entered, for Up and Down
  size_t recalled = 0;                    // the line Up/Down shows; entered.size(): a new one
  std::deque<std::string> shown;          // the history drawn, newest last
};

} // namespace

static Overlay overlay;

void
enable_console_overlay(bool enabled)
{
  overlay.enabled = enabled;
}

bool
console_overlay_enabled(void)
{
  return overlay.enabled;
}

static void
show(const std::string &text)
{
  overlay.shown.push_back(text);
  while (overlay.shown.size() > SHOWN_LINES) overlay.shown.pop_front();
}

static void
append_code_point(std::string &text, int c)
{
  if (c < 0x80) {
    text += (char)c;
  } else if (c < 0x800) {
    text += (char)(0xC0 | (c >> 6));
    text += (char)(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += (char)(0xE0 | (c >> 12));
    text += (char)(0x80 | ((c >> 6) & 0x3F));
    text += (char)(0x80 | (c & 0x3F));
  } else if (c < 0x110000) {
    text += (char)(0xF0 | (c >> 18));
    text += (char)(0x80 | ((c >> 12) & 0x3F));
    text += (char)(0x80 | ((c >> 6) & 0x3F));
    text += (char)(0x80 | (c & 0x3F));
  }
}

// Backspace takes the last character, not the last byte of its UTF-8 sequence
static void
erase_last_character(std::string &text)
{
  while (!text.empty() && ((unsigned char)text.back() & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

static void
enter_line(mrb_state *mrb)
{
  std::string line = overlay.line;
  overlay.line.clear();
  if (!line.empty() && (overlay.entered.empty() || overlay.entered.back() != line)) overlay.entered.push_back(line);
  overlay.recalled = overlay.entered.size();
  show((overlay.pending.empty() ? "> " : "* ") + line);
  std::string answer;
  console_submit(mrb, overlay.pending, line, answer);
  size_t start = 0;
  for (size_t end; (end = answer.find('\n', start)) != std::string::npos; start = end + 1) {
    show(answer.substr(start, end - start));
  }
}

static void
recall(int step)
{
  size_t count = overlay.entered.size();
  if (step < 0 && overlay.recalled > 0) overlay.recalled--;
  else if (step > 0 && overlay.recalled < count) overlay.recalled++;
  overlay.line = overlay.recalled < count ? overlay.entered[overlay.recalled] : "";
}

static void
close_overlay(void)
{
  overlay.open = false;
  SetKeyboardHeld(false);
}

// The text typed since the last frame, then the keys: a line typed and entered within one frame
// is entered whole.
static void
take_keys(mrb_state *mrb)
{
  for (int c; (c = GetHeldCharPressed()) != 0;) append_code_point(overlay.line, c);
  for (int key; (key = GetHeldKeyPressed()) != 0;) {
    switch (key) {
    case KEY_ESCAPE:
      close_overlay();
      return;
    case KEY_ENTER:
    case KEY_KP_ENTER:
      enter_line(mrb);
      break;
    case KEY_BACKSPACE:
      erase_last_character(overlay.line);
      break;
    case KEY_UP:
      recall(-1);
      break;
    case KEY_DOWN:
      recall(+1);
      break;
    default:
      break;
    }
  }
}

static void
draw(void)
{
  int lines = (int)overlay.shown.size() + 1;
  int height = 2 * MARGIN + lines * LINE_HEIGHT;
  DrawRectangle(0, 0, GetScreenWidth(), height, PANEL);
  int y = MARGIN;
  for (const std::string &text : overlay.shown) {
    DrawText(text.c_str(), MARGIN, y, FONT_SIZE, HISTORY);
    y += LINE_HEIGHT;
  }
  std::string input = (overlay.pending.empty() ? "> " : "* ") + overlay.line + "_";
  DrawText(input.c_str(), MARGIN, y, FONT_SIZE, INPUT);
}

void
console_overlay_frame(mrb_state *mrb)
{
  if (!overlay.enabled) return;
  if (!overlay.open) {
    if (!IsKeyPressed(KEY_F1)) return;
    overlay.open = true;
    SetKeyboardHeld(true);
    GetHeldCharPressed();         // F1 types nothing, but drop what came with it
  } else {
    take_keys(mrb);
  }
  if (overlay.open) draw();
}
