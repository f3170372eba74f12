// Reload in place, zandor --watch's default: a saved script file that the program loaded (with
// require, require_relative, load or -r), other than its main script, is evaluated again in the
// running interpreter at the next frame boundary (inside end_drawing, once the frame is shown).
// Classes and modules reopen, methods and constants are replaced; objects, globals and what the
// library loaded are kept. Then the program's on_reload(paths), when it defines one. A file that
// does not parse, or raises, leaves the game running and shows its report over the game until
// the next good reload.
#pragma once

#include <string>
#include <vector>

// Turns reloading in place on (the frame-boundary task, the Zandor module's answers) or off.
void start_live_reload(void);
void stop_live_reload(void);

// Files saved since they were last read (absolute paths), to evaluate at the next frame boundary.
void queue_reload(const std::vector<std::string> &paths);

// A run ends: files still waiting are dropped and the overlay hidden (the next run reads them all).
void live_reload_run_ended(void);
