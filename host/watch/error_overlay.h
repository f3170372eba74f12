// The --watch error overlay: a report drawn over the running game, which goes on drawing
// underneath, dimmed (a saved file that could not be reloaded, a scene that raised). It stays
// until it is hidden (the next good reload) or the run ends.
#pragma once

#include <string>

// Shows `report` under `heading` from the end of the next frame on, in place of any report shown.
void show_error_overlay(const std::string &heading, const std::string &report);
void hide_error_overlay(void);
bool error_overlay_shown(void);

// Draws the overlay over the frame just drawn, when one is shown (from the frame hook).
void draw_error_overlay(void);
