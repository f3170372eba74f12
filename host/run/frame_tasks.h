// What zandor does at the end of every frame a script draws (before the frame is shown):
// the --screenshot-after and --screenshot-after-frames shots, under --watch the error overlay and
// the check for saved script files, and the console.
#pragma once

#include <mruby.h>

// SECONDS after the window opened, at the end of a frame: writes screenshot.png in the working
// directory, once, and makes window_should_close? answer true so the script's loop ends and its
// teardown runs. Negative: no shot.
void set_screenshot_after(double seconds);
// The same at the end of the Nth frame the run draws (a replay's frames are the recording's,
// so the shot is of the same frame each time). 0: no shot.
void set_screenshot_after_frames(long frames);

// Asks `changed` about four times a second, at the end of a frame; once it answers true, the
// script's loop is asked to end and reload_requested() answers true until the next run begins.
void set_change_check(bool (*changed)(void *data), void *data);
// Runs `draw` at the end of every frame, before the other tasks, to draw over the frame (it
// draws through DrawOverFrame); nullptr: nothing.
void set_frame_overlay(void (*draw)(void));

// Asks `changed` now, for waits without frames.
void look_for_changes(void);
bool reload_requested(void);
// Waits without frames, looking four times a second, until a reload is requested: the one wait
// for a save (after a run that ended, or an error with no window to show it in).
void wait_for_save(void);

// A run begins: no reload requested, no frame drawn yet.
void begin_run(void);
// The run has drawn a frame.
bool frames_drawn(void);

// The interpreter of the program that is running (nullptr between runs): the console runs its
// entries there.
void set_running_interpreter(mrb_state *mrb);
// Asks for the frame hook again after a client was turned on (the console).
void update_frame_hook(void);
