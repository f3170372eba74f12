// How the error screen fits a report into its window: lines wrapped at spaces by the real
// widths of the glyphs (a word is cut only when it is wider than the window by itself), at
// the largest text size that shows the whole report; when even the smallest does not, the
// report scrolls.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The width in pixels of `text` drawn at `size`.
using TextWidth = std::function<int(const std::string &text, int size)>;

// `text` wrapped into lines no wider than `width` at `size`; its own line breaks kept, tabs as
// four spaces.
std::vector<std::string> wrap_lines(const std::string &text, int width, int size, const TextWidth &measure);

struct ReportLayout {
  int size;                          // text size in pixels
  std::vector<std::string> lines;    // the report, wrapped
  int visible;                       // how many lines fit at once
  bool scrolls;                      // more lines than fit
};

// Lays out `report` in a box of `width` by `height` pixels, trying the sizes from the largest;
// each line takes its size plus `spacing` pixels.
ReportLayout layout_report(const std::string &report, int width, int height, int spacing, const TextWidth &measure);
