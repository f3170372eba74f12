// The runner's one end-of-frame hook (engine_host.h) and its clients: the error overlay, the
// screenshot timer, the watch loop, the console and the stuck-run watchdog. It runs inside
// EndDrawing, called from script code: only the console calls the interpreter, under
// mrb_protect_error, so that nothing leaves through the engine's frames by longjmp.

#include "host/run/frame_tasks.h"

#include "host/console/console.h"
#include "host/console/console_overlay.h"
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
  mrb_state *mrb = nullptr;                // the running program's interpreter
  void (*overlay)(void) = nullptr;
};

} // namespace

static FrameTasks tasks;

// The clients of the one frame hook, each with one job.

// --watch: what is drawn over the game's frame (the error overlay)
static void
frame_overlay(void)
{
  if (tasks.overlay) tasks.overlay();
}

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

// The console: the entries that came on standard input, then the overlay's keys and drawing
// (over the frame, after the shot)
static void
console(void)
{
  if (tasks.mrb == nullptr) return;
  if (console_input_started()) run_console_input(tasks.mrb);
  console_overlay_frame(tasks.mrb);
}

// The hook: its clients in this order, so that a shot holds the frame as the window shows it,
// before a save ends the run. The clock is read only for the clients that need it: a read is an
// observation a recording notes, and a replay with other options than its recording's must read
// it as often.
static void
end_of_frame(void *)
{
  bool timed = tasks.screenshot_after >= 0.0 || tasks.changed;
  double now = timed ? GetTime() : 0.0;
  tasks.drawn = true;
  tasks.frames++;
  frame_overlay();
  screenshot_timer(now);
  watch_loop(now);
  console();
  stuck_run_watchdog();
}

static void
update_hook(void)
{
  bool needed = tasks.screenshot_after >= 0.0 || tasks.screenshot_after_frames > 0 || tasks.changed ||
                tasks.overlay || console_input_started() || console_overlay_enabled();
  SetFrameEndHook(needed ? end_of_frame : nullptr, nullptr);
}

void
update_frame_hook(void)
{
  update_hook();
}

void
set_running_interpreter(mrb_state *mrb)
{
  tasks.mrb = mrb;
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
set_frame_overlay(void (*draw)(void))
{
  tasks.overlay = draw;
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
