// The --watch watchdog. A run that has been asked to end (a save, Escape or the close button)
// and has not ended within STUCK_SECONDS, or whose frame has not ended for that long when a
// script file is saved, is stuck in a loop of its own. The interpreter cannot be stopped safely
// from another thread, so the watchdog starts zandor again in its place, with the same
// arguments from the same directory; the new process shows the error screen with what was
// running, and runs the game again at the next save.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <mruby.h>

constexpr double STUCK_SECONDS = 3.0;

struct WatchedRun {
  std::function<bool()> saved;                       // a script file of the run was saved
  std::function<std::vector<std::string>()> files;   // the run's script files, absolute
};

// Starts the watchdog thread. Both functions of `run` are called from that thread, only while
// the run is stuck; they must be safe to call then.
void start_run_watchdog(int argc, char **argv, const std::string &start_directory, WatchedRun run);
void stop_run_watchdog(void);

// A run of `mrb` begins and ends: only runs are watched, not the error screen or the waits.
void watchdog_run_started(mrb_state *mrb);
void watchdog_run_ended(void);

// A frame of the run ended (from the end-of-frame hook); `asked_to_end`: the run has been
// asked to end by a save, Escape or the close button. Cheap.
void watchdog_frame_ended(bool asked_to_end);

// In a process started in place of a stuck one: the report of the run that was stopped, and
// the files it had run, taken once. Empty otherwise.
std::string take_stopped_run(std::vector<std::string> &files);
