// The --watch error screen: the report of an exception drawn in the game's window.
#pragma once

#include <string>

enum class ErrorScreenEnd { RELOAD, QUIT };

// Shows `report` in the window (opening one when none is open) until a watched file is saved
// (RELOAD: the frame hook has asked for it) or the window is closed or Escape is pressed (QUIT).
// Control+C copies the report to the clipboard. Without a window, waits for a saved file.
ErrorScreenEnd show_error_screen(const std::string &report);
