// Zandor, the module through which a script asks the host whether the running game is being
// reloaded in place (zandor --watch), defined for every program (brell, zandor, the web runtime):
//   Zandor.live_reload?        true while saved files are reloaded into the running game
//   Zandor.reload_count        how many reloads into the running game have succeeded so far
//   Zandor.show_error(error)   shows the exception's report over the running game until the
//                              next good reload, and answers true; false, doing nothing, when
//                              the game is not reloaded in place
// The scene framework uses them to keep a scene that raised paused until its fix is saved.
#pragma once

#include <mruby.h>

// What the live reload answers for the module.
struct LiveReloadHost {
  void (*show_error)(mrb_state *mrb, mrb_value exception);
  long (*reload_count)(void);
};

// `host` (kept by reference) while the game is reloaded in place; nullptr: it is not.
void set_live_reload_host(const LiveReloadHost *host);

// Defines the module; open_interpreter calls it.
void append_live_query(mrb_state *mrb);
