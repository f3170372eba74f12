// Kernel methods for the window and monitors, and the FLAG_* constants (window.rb).
// Each method parses its arguments, makes one engine call and converts the result.

#include "bindings/binding.hpp"
#include "bindings/core/window_rb.h"

static mrb_value
mrb_init_window(mrb_state *mrb, mrb_value self)
{
  mrb_int width, height;
  const char *title;
  // The "z" format hands the title over as a C string, so it must be a String; width and height
  // are in screen pixels.
  mrb_get_args(mrb, "iiz", &width, &height, &title);

  // Most other methods here depend on this having run first; is_window_ready? reports whether it
  // succeeded.
  InitWindow(to_i32(width), to_i32(height), title);
  return mrb_nil_value();
}

static mrb_value
mrb_window_should_close(mrb_state *mrb, mrb_value self)
{
  // True once the close button was used or the exit key pressed; the usual frame loop runs until
  // this answers true.
  return bool_result(WindowShouldClose());
}

static mrb_value
mrb_close_window(mrb_state *mrb, mrb_value self)
{
  // Ends the window and its graphics context; later drawing or window calls need init_window
  // again.
  CloseWindow();
  return mrb_nil_value();
}

static mrb_value
mrb_is_window_ready(mrb_state *mrb, mrb_value self)
{
  return bool_result(IsWindowReady());
}

static mrb_value
mrb_is_window_fullscreen(mrb_state *mrb, mrb_value self)
{
  return bool_result(IsWindowFullscreen());
}

static mrb_value
mrb_is_window_hidden(mrb_state *mrb, mrb_value self)
{
  return bool_result(IsWindowHidden());
}

// The Ruby names spell minimised and maximised the British way, while the engine calls keep the
// American spelling.
static mrb_value
mrb_is_window_minimised(mrb_state *mrb, mrb_value self)
{
  return bool_result(IsWindowMinimized());
}

static mrb_value
mrb_is_window_maximised(mrb_state *mrb, mrb_value self)
{
  return bool_result(IsWindowMaximized());
}

static mrb_value
mrb_is_window_focused(mrb_state *mrb, mrb_value self)
{
  return bool_result(IsWindowFocused());
}

static mrb_value
mrb_is_window_resized(mrb_state *mrb, mrb_value self)
{
  // True only for the frame in which the window size changed, so it must be polled every frame to
  // be seen.
  return bool_result(IsWindowResized());
}

static mrb_value
mrb_is_window_state(mrb_state *mrb, mrb_value self)
{
  // Flags are the FLAG_* constants from window.rb, which may be combined with |; to_u32 converts
  // them to the unsigned int the engine takes.
  mrb_int flags;
  mrb_get_args(mrb, "i", &flags);

  return bool_result(IsWindowState(to_u32(flags)));
}

static mrb_value
mrb_set_window_state(mrb_state *mrb, mrb_value self)
{
  mrb_int flags;
  mrb_get_args(mrb, "i", &flags);

  // Sets the given flags on a running window; clear_window_state below removes them again.
  SetWindowState(to_u32(flags));
  return mrb_nil_value();
}

static mrb_value
mrb_clear_window_state(mrb_state *mrb, mrb_value self)
{
  mrb_int flags;
  mrb_get_args(mrb, "i", &flags);

  ClearWindowState(to_u32(flags));
  return mrb_nil_value();
}

static mrb_value
mrb_toggle_fullscreen(mrb_state *mrb, mrb_value self)
{
  // Switches between fullscreen and windowed each time it is called; is_window_fullscreen? tells
  // which state is current.
  ToggleFullscreen();
  return mrb_nil_value();
}

static mrb_value
mrb_maximise_window(mrb_state *mrb, mrb_value self)
{
  MaximizeWindow();
  return mrb_nil_value();
}

static mrb_value
mrb_minimise_window(mrb_state *mrb, mrb_value self)
{
  MinimizeWindow();
  return mrb_nil_value();
}

static mrb_value
mrb_restore_window(mrb_state *mrb, mrb_value self)
{
  // Leaves the maximised or minimised state and brings the window back to its normal size.
  RestoreWindow();
  return mrb_nil_value();
}

// The engine refuses images that are not 8-bit RGBA or hold no pixels.
static mrb_value
mrb_set_window_icon(mrb_state *mrb, mrb_value self)
{
  Image *image;
  // The "d" format raises a TypeError unless the argument is wrapped with Image_type; the
  // structure is then passed to the engine by value.
  mrb_get_args(mrb, "d", &image, &Image_type);

  SetWindowIcon(*image);
  return mrb_nil_value();
}

static mrb_value
mrb_set_window_title(mrb_state *mrb, mrb_value self)
{
  const char *title;
  mrb_get_args(mrb, "z", &title);

  SetWindowTitle(title);
  return mrb_nil_value();
}

static mrb_value
mrb_set_window_position(mrb_state *mrb, mrb_value self)
{
  mrb_int x, y;
  mrb_get_args(mrb, "ii", &x, &y);

  // Places the window's top left corner at x, y in desktop coordinates.
  SetWindowPosition(to_i32(x), to_i32(y));
  return mrb_nil_value();
}

static mrb_value
mrb_set_window_monitor(mrb_state *mrb, mrb_value self)
{
  mrb_int monitor;
  mrb_get_args(mrb, "i", &monitor);

  // The index counts from zero up to get_monitor_count minus one.
  SetWindowMonitor(to_i32(monitor));
  return mrb_nil_value();
}

static mrb_value
mrb_set_window_min_size(mrb_state *mrb, mrb_value self)
{
  mrb_int width, height;
  mrb_get_args(mrb, "ii", &width, &height);

  // Only has an effect on a resizable window, as set through the FLAG_* constants.
  SetWindowMinSize(to_i32(width), to_i32(height));
  return mrb_nil_value();
}

static mrb_value
mrb_set_window_size(mrb_state *mrb, mrb_value self)
{
  mrb_int width, height;
  mrb_get_args(mrb, "ii", &width, &height);

  SetWindowSize(to_i32(width), to_i32(height));
  return mrb_nil_value();
}

static mrb_value
mrb_get_screen_width(mrb_state *mrb, mrb_value self)
{
  // The size of the drawing area in pixels, which can differ from a monitor's size given below.
  return int_result(mrb, GetScreenWidth());
}

static mrb_value
mrb_get_screen_height(mrb_state *mrb, mrb_value self)
{
  return int_result(mrb, GetScreenHeight());
}

static mrb_value
mrb_get_monitor_count(mrb_state *mrb, mrb_value self)
{
  return int_result(mrb, GetMonitorCount());
}

static mrb_value
mrb_get_current_monitor(mrb_state *mrb, mrb_value self)
{
  // Index of the monitor the window is on, usable with the get_monitor_* methods below.
  return int_result(mrb, GetCurrentMonitor());
}

static mrb_value
mrb_get_monitor_position(mrb_state *mrb, mrb_value self)
{
  mrb_int monitor;
  mrb_get_args(mrb, "i", &monitor);

  // Answers a new Vector2 with the monitor's top left corner in desktop coordinates.
  return wrap_result(mrb, GetMonitorPosition(to_i32(monitor)));
}

static mrb_value
mrb_get_monitor_width(mrb_state *mrb, mrb_value self)
{
  mrb_int monitor;
  mrb_get_args(mrb, "i", &monitor);

  // Width in pixels of the monitor's current video mode.
  return int_result(mrb, GetMonitorWidth(to_i32(monitor)));
}

static mrb_value
mrb_get_monitor_height(mrb_state *mrb, mrb_value self)
{
  mrb_int monitor;
  mrb_get_args(mrb, "i", &monitor);

  return int_result(mrb, GetMonitorHeight(to_i32(monitor)));
}

static mrb_value
mrb_get_monitor_refresh_rate(mrb_state *mrb, mrb_value self)
{
  mrb_int monitor;
  mrb_get_args(mrb, "i", &monitor);

  // Refresh rate in hertz of the given monitor, a natural value to pass to set_target_fps.
  return int_result(mrb, GetMonitorRefreshRate(to_i32(monitor)));
}

static mrb_value
mrb_get_window_position(mrb_state *mrb, mrb_value self)
{
  // Answers a new Vector2 with the window's top left corner, the reading that matches
  // set_window_position.
  return wrap_result(mrb, GetWindowPosition());
}

static mrb_value
mrb_get_window_scale_dpi(mrb_state *mrb, mrb_value self)
{
  // Answers a new Vector2 of horizontal and vertical scale factors, for example 2.0 on each axis
  // on a display that doubles pixels.
  return wrap_result(mrb, GetWindowScaleDPI());
}

void
append_core_window(mrb_state *mrb)
{
  // Every method is defined on Kernel, so scripts call them without a receiver.
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "init_window",              mrb_init_window,              MRB_ARGS_REQ(3));
  mrb_define_method(mrb, k, "window_should_close?",     mrb_window_should_close,      MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "close_window",             mrb_close_window,             MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "is_window_ready?",         mrb_is_window_ready,          MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "is_window_fullscreen?",    mrb_is_window_fullscreen,     MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "is_window_hidden?",        mrb_is_window_hidden,         MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "is_window_minimised?",     mrb_is_window_minimised,      MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "is_window_maximised?",     mrb_is_window_maximised,      MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "is_window_focused?",       mrb_is_window_focused,        MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "is_window_resized?",       mrb_is_window_resized,        MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "is_window_state?",         mrb_is_window_state,          MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "set_window_state",         mrb_set_window_state,         MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "clear_window_state",       mrb_clear_window_state,       MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "toggle_fullscreen",        mrb_toggle_fullscreen,        MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "maximise_window",          mrb_maximise_window,          MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "minimise_window",          mrb_minimise_window,          MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "restore_window",           mrb_restore_window,           MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "set_window_icon",          mrb_set_window_icon,          MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "set_window_title",         mrb_set_window_title,         MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "set_window_position",      mrb_set_window_position,      MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "set_window_monitor",       mrb_set_window_monitor,       MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "set_window_min_size",      mrb_set_window_min_size,      MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "set_window_size",          mrb_set_window_size,          MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "get_screen_width",         mrb_get_screen_width,         MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "get_screen_height",        mrb_get_screen_height,        MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "get_monitor_count",        mrb_get_monitor_count,        MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "get_current_monitor",      mrb_get_current_monitor,      MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "get_monitor_position",     mrb_get_monitor_position,     MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "get_monitor_width",        mrb_get_monitor_width,        MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "get_monitor_height",       mrb_get_monitor_height,       MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "get_monitor_refresh_rate", mrb_get_monitor_refresh_rate, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "get_window_position",      mrb_get_window_position,      MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "get_window_scale_dpi",     mrb_get_window_scale_dpi,     MRB_ARGS_NONE());

  // Loaded after the methods are defined, so window.rb may rely on them.
  load_registration_text(mrb, window_rb, "window.rb");
}
