// The runner's one end-of-frame hook (engine_host.h) and its clients: the screenshot timer, the
// watch loop and the stuck-run watchdog. It runs inside EndDrawing, called from script code: it
// makes no interpreter call.

#include "host/run/frame_tasks.h"

#include "host/watch/run_watchdog.h"

#include "engine_host.h"

#include <chrono>
#include <thread>

static constexpr double CHECK_INTERVAL = 0.25;    // seconds between two looks at the files

namespace {

struct FrameTasks {
  double screenshot_after = -1.0;
  long screenshot_after_frames = 0;
  long frames = 0;                         // frames ended since the run began
  bool screenshot_taken = false;
  bool (*changed)(void *data) = nullptr;
  void *changed_data = nullptr;
  double last_check = -1.0;                // GetTime() of the last look
  bool reload = false;
  bool drawn = false;                      // a frame ended since the run began
};

} // namespace

static FrameTasks tasks;

// The clients of the one frame hook, each with one job.

// --screenshot-after: the shot, once, then the run is asked to end
static void
screenshot_timer(double now)
{
  bool due = (tasks.screenshot_after >= 0.0 && now >= tasks.screenshot_after)
          || (tasks.screenshot_after_frames > 0 && tasks.frames >= tasks.screenshot_after_frames);
  if (!due || tasks.screenshot_taken) return;
  tasks.screenshot_taken = true;
  TakeScreenshot("screenshot.png");
  SetScriptEndRequested(true);
}

// --watch: a look at the run's files four times a second (GetTime restarts when a window is
// opened again)
static void
watch_loop(double now)
{
  if (now < tasks.last_check || now - tasks.last_check >= CHECK_INTERVAL) {
    tasks.last_check = now;
    look_for_changes();
  }
}

// --watch: the watchdog hears that a frame ended, and whether the run has been asked to end
static void
stuck_run_watchdog(void)
{
  watchdog_frame_ended(tasks.reload || WindowCloseWasRequested());
}

// The hook: its clients in this order, so that a shot holds the frame before a save ends the run.
// The clock is read only for the clients that need it: a read is an observation a recording
// notes, and a replay with other options than its recording's must read it as often.
static void
end_of_frame(void *)
{
  bool timed = tasks.screenshot_after >= 0.0 || tasks.changed;
  double now = timed ? GetTime() : 0.0;
  tasks.drawn = true;
  tasks.frames++;
  screenshot_timer(now);
  watch_loop(now);
  stuck_run_watchdog();
}

static void
update_hook(void)
{
  bool needed = tasks.screenshot_after >= 0.0 || tasks.screenshot_after_frames > 0 || tasks.changed;
  SetFrameEndHook(needed ? end_of_frame : nullptr, nullptr);
}

void
set_screenshot_after(double seconds)
{
  tasks.screenshot_after = seconds;
  tasks.screenshot_taken = false;
  update_hook();
}

void
set_screenshot_after_frames(long frames)
{
  tasks.screenshot_after_frames = frames;
  tasks.screenshot_taken = false;
  update_hook();
}

void
set_change_check(bool (*changed)(void *data), void *data)
{
  tasks.changed = changed;
  tasks.changed_data = data;
  tasks.last_check = -1.0;
  update_hook();
}

void
look_for_changes(void)
{
  if (tasks.changed && !tasks.reload && tasks.changed(tasks.changed_data)) {
    tasks.reload = true;
    SetScriptEndRequested(true);
  }
}

bool
reload_requested(void)
{
  return tasks.reload;
}

void
wait_for_save(void)
{
  while (!tasks.reload) {
    std::this_thread::sleep_for(std::chrono::duration<double>(CHECK_INTERVAL));
    look_for_changes();
  }
}

void
begin_run(void)
{
  tasks.reload = false;
  tasks.drawn = false;
  tasks.frames = 0;
}

bool
frames_drawn(void)
{
  return tasks.drawn;
}
