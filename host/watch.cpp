// The watch loop. Each run: a new interpreter, the program, then the interpreter closed and the
// library's resources of the run released, the window kept. The end-of-frame hook looks at the
// run's files; a save makes window_should_close? answer true, so the script's loop and teardown
// end the run, and the next one starts.

#include "host/watch.h"

#include "host/error_screen.h"
#include "host/file_watch.h"
#include "host/frame_tasks.h"
#include "host/report.h"

#include "engine.h"
#include "engine_host.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

bool
files_changed(void *data)
{
  return static_cast<FileWatch *>(data)->changed();
}

// After a run: the interpreter closed (its objects freed), then what the run loaded released.
// The window stays as it is, for the error screen or the next run.
void
end_run(mrb_state *mrb)
{
  mrb_close(mrb);
  ReleaseLoadedResources();
}

// A run that ended normally, and nothing to reload: waits without a window for a save.
void
wait_for_change(void)
{
  while (!reload_requested()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    look_for_changes();
  }
}

} // namespace

int
watch_program(const Program &program)
{
  FileWatch files;
  set_change_check(files_changed, &files);
  SetWindowKeptOpen(true);

  int status = 0;
  for (;;) {
    if (IsWindowReady()) CloseWindow();       // kept: the next init_window takes it again
    begin_run();
    files.start();
    for (const std::string &file : program_files(program)) files.add(file);

    mrb_state *mrb = open_program(program);
    if (mrb == nullptr) { status = 1; break; }
    bool ok = run_program(program, mrb);

    if (!ok) {
      std::string report = mrb->exc ? exception_report(mrb, mrb_obj_value(mrb->exc))
                                    : "A script file could not be read (see standard error).\n";
      if (mrb->exc) fputs(report.c_str(), stderr);
      end_run(mrb);
      if (reload_requested()) continue;        // saved meanwhile: the report is of an old version
      if (show_error_screen(report) == ErrorScreenEnd::QUIT) { status = 1; break; }
      continue;
    }

    end_run(mrb);
    if (reload_requested()) continue;
    if (frames_drawn()) break;                    // the game was closed
    wait_for_change();
  }

  set_change_check(nullptr, nullptr);
  SetWindowKeptOpen(false);
  if (IsWindowReady()) CloseWindow();
  return status;
}
