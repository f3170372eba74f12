// The error screen's layout: a report wrapped at spaces by the widths of its glyphs (here a
// measure where 'W' is three times as wide as 'i'), at the largest size that shows it whole.

#include "host/watch/error_screen_layout.h"

#include <gtest/gtest.h>

// Each character is 1 pixel per 10 of size wide, 'W' 3 and 'i' 0 at size 10 (plus one pixel).
static int
width_of(const std::string &text, int size)
{
  int width = 0;
  for (char c : text) width += (c == 'W' ? 3 : c == 'i' ? 0 : 1) * size / 10 + (c == 'i' ? 1 : 0);
  return width;
}

TEST(ErrorScreenLayout, WrapsAtSpacesByGlyphWidth)
{
  struct Case {
    const char *text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
    { "undefined method 'lenght' for an instance of Vector2", 20,
      { "undefined method", "'lenght' for an", "instance of Vector2" } },
    { "iiiiiiiiii iiiiiiiiii iiiiiiiiii", 21, { "iiiiiiiiii iiiiiiiiii", "iiiiiiiiii" } },   // narrow glyphs: more per line
    { "WWW WWW", 10, { "WWW", "WWW" } },                                                    // wide glyphs: fewer
    { "a\n\n\tb", 20, { "a", "", "    b" } },                                                // breaks kept, tabs as spaces
    { "averyveryverylongword end", 10, { "averyveryv", "erylongwor", "d end" } },           // a word wider than the line is cut
    { "x    y", 3, { "x", "y" } },                                                           // spaces at a break are dropped
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c.lines, wrap_lines(c.text, c.width, 10, width_of)) << c.text;
  }
}

TEST(ErrorScreenLayout, TakesTheLargestSizeThatFitsThenScrolls)
{
  std::string report = "one two three four five six seven eight nine ten";
  struct Case {
    int width, height;
    int size;
    bool scrolls;
  } cases[] = {
    { 1000, 100, 20, false },     // one line at the largest size
    { 40, 100, 20, false },       // three lines of 24 pixels
    { 40, 60, 16, false },        // too tall at 20: two lines at 16
    { 5, 20, 10, true },          // not even at 10: scrolls
  };
  for (const Case &c : cases) {
    ReportLayout layout = layout_report(report, c.width, c.height, 4, width_of);
    EXPECT_EQ(c.size, layout.size) << c.width << "x" << c.height;
    EXPECT_EQ(c.scrolls, layout.scrolls) << c.width << "x" << c.height;
    for (const std::string &line : layout.lines) EXPECT_LE(width_of(line, layout.size), c.width) << line;
  }
}
