#include "host/watch/error_screen_layout.h"

static const int SIZES[] = { 20, 16, 12, 10 };   // the built-in font is crispest at 20 and 10

// Appends to `lines` the pieces of one line of text (no line breaks in it).
static void
wrap_line(const std::string &text, int width, int size, const TextWidth &measure,
          std::vector<std::string> &lines)
{
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    // The next word with the spaces before it
    size_t word_start = text.find_first_not_of(' ', at);
    if (word_start == std::string::npos) break;
    size_t word_end = text.find(' ', word_start);
    if (word_end == std::string::npos) word_end = text.size();
    std::string spaces = text.substr(at, word_start - at), word = text.substr(word_start, word_end - word_start);
    at = word_end;

    if (measure(line + spaces + word, size) <= width) {
      line += spaces + word;
      continue;
    }
    // The word starts a new line, without the spaces before it
    if (!line.empty()) lines.push_back(line);
    line.clear();
    if (measure(word, size) <= width) {
      line = word;
      continue;
    }
    // A word wider than the window: cut where it reaches the edge
    std::string rest = word;
    while (!rest.empty()) {
      size_t fits = 1;
      while (fits < rest.size() && measure(rest.substr(0, fits + 1), size) <= width) fits++;
      if (fits == rest.size() && measure(rest, size) <= width) {
        line = rest;
        break;
      }
      lines.push_back(rest.substr(0, fits));
      rest.erase(0, fits);
    }
  }
  lines.push_back(line);
}

std::vector<std::string>
wrap_lines(const std::string &text, int width, int size, const TextWidth &measure)
{
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i <= text.size(); i++) {
    if (i == text.size() || text[i] == '\n') {
      if (i < text.size() || !line.empty()) wrap_line(line, width, size, measure, lines);
      line.clear();
    } else if (text[i] == '\t') {
      line += "    ";
    } else {
      line += text[i];
    }
  }
  return lines;
}

ReportLayout
layout_report(const std::string &report, int width, int height, int spacing, const TextWidth &measure)
{
  ReportLayout layout = {};
  for (int size : SIZES) {
    layout.size = size;
    layout.lines = wrap_lines(report, width, size, measure);
    layout.visible = height / (size + spacing);
    if (layout.visible < 1) layout.visible = 1;
    if ((int)layout.lines.size() <= layout.visible) break;
  }
  layout.scrolls = (int)layout.lines.size() > layout.visible;
  return layout;
}
