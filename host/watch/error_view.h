// The error screen's picture, shared by the --watch error screen and the web runtime: a
// script's error report laid out for the window (error_screen_layout.h) and drawn with the
// library's built-in font on a plain background, the "Did you mean?" line picked out, a line
// of help at the bottom.
#pragma once

#include "host/watch/error_screen_layout.h"

#include <string>
#include <vector>

struct ErrorView {
  int width = 0, height = 0;
  ReportLayout report;
  std::vector<std::string> help;
  int first = 0;                 // the first report line shown, when it scrolls
};

// Lays `view` out anew when the window's size has changed since (or it was never laid out):
// `report` above, `help` wrapped at the bottom, and `scrolling_help` in its place when the
// report does not fit and scrolls.
void fit_error_view(ErrorView &view, const std::string &report, const char *help, const char *scrolling_help);

// Up, Down, Page Up, Page Down and the mouse wheel move a report that does not fit.
void scroll_error_view(ErrorView &view);

// Draws one frame of the screen; `notice` (when not null) replaces the help.
void draw_error_view(const ErrorView &view, const char *notice);
