// The watch loop. Each run: a new interpreter, the program, then the interpreter closed and the
// library's resources of the run released, the window kept. The end-of-frame hook looks at the
// run's files. Reloading in place (the default), a saved file the program loaded other than its
// main script is handed to live_reload.h for the next frame boundary and the run goes on; a save
// of the main script (or of any file, with --watch=restart) makes window_should_close? answer
// true, so the script's loop and teardown end the run, and the next one starts.

#include "host/watch/watch.h"

#include "host/watch/error_overlay.h"
#include "host/watch/error_screen.h"
#include "host/watch/live_reload.h"
#include "host/watch/file_watch.h"
#include "host/run/frame_tasks.h"
#include "host/start/report.h"
#include "host/watch/run_watchdog.h"
#include "host/start/startup.h"
#include "stdlib/stdlib.h"

#include "engine.h"
#include "engine_host.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

// The files of the run: the program's own, and every file it has run so far (required ones too)
struct RunFiles {
  FileWatch watch;
  std::mutex lock;                // the watchdog's thread reads `watch` too
  mrb_state *mrb = nullptr;       // the run's interpreter, while it is open
  bool in_place = false;          // saved files other than the main script are reloaded in place
  bool running = false;           // the program's code is running (not ended, not an error screen)
  std::string main_script;        // absolute, links resolved; empty with -e
};

} // namespace

// Whether the run must start again for `saved` (they all changed): with any file that is the
// main script, or that the interpreter has not run (a -r file after one that failed).
static bool
needs_restart(const RunFiles &files, const std::vector<std::string> &saved, const std::vector<std::string> &loaded)
{
  for (const std::string &path : saved) {
    if (path == files.main_script || std::find(loaded.begin(), loaded.end(), path) == loaded.end()) return true;
  }
  return false;
}

// The frame hook's look at the files (and the waits'): true asks for a new run. While a run
// reloads in place, files it can reload are queued for the frame boundary instead.
static bool
files_changed(void *data)
{
  RunFiles *files = static_cast<RunFiles *>(data);
  std::vector<std::string> loaded;
  if (files->mrb) loaded = loaded_script_files(files->mrb);
  std::lock_guard<std::mutex> hold(files->lock);
  for (const std::string &path : loaded) files->watch.add(path);
  if (!files->in_place || !files->running) return files->watch.changed();

  std::vector<std::string> saved = files->watch.saved();
  if (saved.empty()) return false;
  if (needs_restart(*files, saved, loaded)) return true;
  files->watch.take_in(saved);
  queue_reload(saved);
  return false;
}

// `path` with its links resolved, as the interpreter names the files it runs.
static std::string
resolved(const std::string &path)
{
  char buffer[PATH_MAX];
  return realpath(path.c_str(), buffer) ? std::string(buffer) : path;
}

// The run's at_exit blocks, the last given first; what one raises is reported on standard error
// (an exit there only ends the block: the watch goes on).
static void
run_exit_blocks(mrb_state *mrb)
{
  mrb->exc = nullptr;
  while (run_next_exit_block(mrb)) {
    int status;
    if (mrb->exc && !system_exit_status(mrb, mrb_obj_value(mrb->exc), &status)) {
      fputs(exception_report(mrb, mrb_obj_value(mrb->exc)).c_str(), stderr);
    }
    mrb->exc = nullptr;
  }
}

// After a run: its at_exit blocks, the interpreter closed (its objects freed), then what the run
// loaded released. The window stays as it is, for the error screen or the next run.
static void
end_run(RunFiles &files)
{
  files_changed(&files);          // takes in the files the run ran last
  live_reload_run_ended();
  run_exit_blocks(files.mrb);
  mrb_close(files.mrb);
  files.mrb = nullptr;
  ReleaseLoadedResources();
}

// A new run's files: the program's own, and `more` (the files of a run stopped before).
static void
start_watching(RunFiles &files, const Program &program, const std::vector<std::string> &more = {})
{
  std::lock_guard<std::mutex> hold(files.lock);
  files.watch.start();
  for (const std::string &file : program_files(program)) files.watch.add(file);
  for (const std::string &file : more) files.watch.add(file);
}

int
watch_program(const Program &program, bool in_place)
{
  RunFiles files;
  files.in_place = in_place;
  if (!program.script.empty()) files.main_script = resolved(program_files(program).back());
  set_change_check(files_changed, &files);
  if (in_place) {
    start_live_reload();
    set_frame_overlay(draw_error_overlay);
  }
  SetWindowKeptOpen(true);
  WatchedRun watched = {
    [&files] { std::lock_guard<std::mutex> hold(files.lock); return files.watch.changed(); },
    [&files] { std::lock_guard<std::mutex> hold(files.lock); return files.watch.paths(); },
  };
  start_run_watchdog(program.argc, program.argv, program.start_directory, watched);

  int status = 0;
  // Started again in place of a run stuck in a loop: its report first, until a save.
  std::vector<std::string> stopped_files;
  std::string stopped = take_stopped_run(stopped_files);
  if (!stopped.empty()) {
    begin_run();
    start_watching(files, program, stopped_files);
    if (show_error_screen(stopped) == ErrorScreenEnd::QUIT) status = -1;
  }

  while (status == 0) {
    if (IsWindowReady()) CloseWindow();       // kept: the next init_window takes it again
    begin_run();
    start_watching(files, program);

    files.mrb = open_program(program);
    if (files.mrb == nullptr) { status = 1; break; }
    watchdog_run_started(files.mrb);
    files.running = true;
    bool ok = run_program(program, files.mrb);
    files.running = false;
    watchdog_run_ended();
    mrb_state *mrb = files.mrb;

    int exit_status;
    if (mrb->exc && system_exit_status(mrb, mrb_obj_value(mrb->exc), &exit_status)) {
      // exit ends the program, as it does without --watch
      SetWindowKeptOpen(false);
      status = finish_script(mrb);
      files.mrb = nullptr;
      break;
    }
    if (!ok) {
      std::string report = mrb->exc ? exception_report(mrb, mrb_obj_value(mrb->exc))
                                    : "A script file could not be read (see standard error).\n";
      if (mrb->exc) fputs(report.c_str(), stderr);
      end_run(files);
      if (reload_requested()) continue;        // saved meanwhile: the report is of an old version
      if (show_error_screen(report) == ErrorScreenEnd::QUIT) { status = 1; break; }
      continue;
    }

    end_run(files);
    if (reload_requested()) continue;
    if (frames_drawn()) break;                    // the game was closed
    wait_for_save();                              // a run that ended normally: no window
  }

  stop_run_watchdog();
  set_change_check(nullptr, nullptr);
  set_frame_overlay(nullptr);
  stop_live_reload();
  SetWindowKeptOpen(false);
  if (IsWindowReady()) CloseWindow();
  return status < 0 ? 1 : status;
}
