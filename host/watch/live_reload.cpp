// Every file is compiled before any runs, so that a save with a syntax error changes nothing;
// then the files run in the order they were saved in, through the one way to run a script file
// (load_script_file), and on_reload is called. Whatever the interpreter raises is caught here:
// the frame-boundary task returns to the script's end_drawing with nothing pending.

#include "host/watch/live_reload.h"

#include "host/start/live_query.h"
#include "host/start/report.h"
#include "host/watch/error_overlay.h"
#include "bindings/frame_boundary.hpp"
#include "script/loader.h"
#include "stdlib/stdlib.h"

#include <algorithm>
#include <cstdio>

#include <sys/stat.h>

#include <mruby/array.h>
#include <mruby/class.h>
#include <mruby/error.h>
#include <mruby/string.h>
#include <mruby/variable.h>

static const char RELOAD_FAILED[] = "A saved file could not be reloaded; the game runs on as it was";
static const char SCENE_FAILED[] = "The scene stopped with an error; it is paused where it was";

static std::vector<std::string> pending;
static long reloads = 0;

namespace {

struct ReloadedPaths {
  const std::string *paths;
  size_t count;
};

} // namespace

// The report of the exception pending in mrb->exc, printed on standard error too, which is left
// clear.
static std::string
take_report(mrb_state *mrb)
{
  std::string report = exception_report(mrb, mrb_obj_value(mrb->exc));
  mrb->exc = nullptr;
  fputs(report.c_str(), stderr);
  return report;
}

// Reads the file named by `data` (a C string) into a String and compiles it. The file is read
// into the interpreter's memory, so that nothing here needs releasing when compiling raises.
static mrb_value
compile_body(mrb_state *mrb, void *data)
{
  const char *path = static_cast<const char *>(data);
  struct stat info;
  if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return mrb_nil_value();   // loading says why
  mrb_value text = mrb_str_new(mrb, nullptr, (size_t)info.st_size);
  FILE *file = fopen(path, "rb");
  if (file == nullptr) return mrb_nil_value();
  size_t size = fread(RSTRING_PTR(text), 1, (size_t)info.st_size, file);
  fclose(file);
  if (!is_bytecode(RSTRING_PTR(text), size)) compile_source(mrb, RSTRING_PTR(text), size, path);
  return mrb_nil_value();
}

// Whether the file at `path` compiles (bytecode is checked when it is loaded, before any of it
// runs). False with the SyntaxError pending in mrb->exc, without a backtrace: it would name the
// game's frame loop, which has nothing to do with it.
static bool
compiles(mrb_state *mrb, const char *path)
{
  mrb_bool failed = FALSE;
  mrb_value result = mrb_protect_error(mrb, compile_body, const_cast<char *>(path), &failed);
  if (!failed) return true;
  mrb->exc = mrb_obj_ptr(result);
  mrb_iv_remove(mrb, result, mrb_intern_lit(mrb, "backtrace"));
  return false;
}

// on_reload(paths), when the program defines it (a method of the top level, or of Object)
static mrb_value
on_reload_body(mrb_state *mrb, void *data)
{
  const ReloadedPaths *reloaded = static_cast<const ReloadedPaths *>(data);
  mrb_value top = mrb_top_self(mrb);
  mrb_sym name = mrb_intern_lit(mrb, "on_reload");
  if (!mrb_obj_respond_to(mrb, mrb_class(mrb, top), name)) return mrb_nil_value();
  mrb_value paths = mrb_ary_new_capa(mrb, (mrb_int)reloaded->count);
  for (size_t i = 0; i < reloaded->count; i++) {
    const std::string &path = reloaded->paths[i];
    mrb_ary_push(mrb, paths, mrb_str_new(mrb, path.data(), (mrb_int)path.size()));
  }
  return mrb_funcall_argv(mrb, top, name, 1, &paths);
}

// Compiles, runs, then tells the program. False with the report of what failed.
static bool
reload(mrb_state *mrb, const std::vector<std::string> &paths, std::string &report)
{
  for (const std::string &path : paths) {
    if (!compiles(mrb, path.c_str())) {
      report = take_report(mrb);
      return false;
    }
  }
  for (const std::string &path : paths) {
    if (!load_script_file(mrb, path.c_str())) {
      report = take_report(mrb);
      return false;
    }
  }
  ReloadedPaths reloaded = { paths.data(), paths.size() };
  mrb_bool failed = FALSE;
  mrb_value result = mrb_protect_error(mrb, on_reload_body, &reloaded, &failed);
  if (failed) {
    mrb->exc = mrb_obj_ptr(result);
    report = take_report(mrb);
    return false;
  }
  return true;
}

// The frame-boundary task: the files saved since the last frame, if any
static void
reload_at_frame_boundary(mrb_state *mrb)
{
  if (pending.empty()) return;
  std::vector<std::string> paths;
  paths.swap(pending);

  struct RObject *pending_exception = mrb->exc;      // none inside a method call; kept as found
  mrb->exc = nullptr;
  int arena = mrb_gc_arena_save(mrb);
  std::string report;
  if (reload(mrb, paths, report)) {
    reloads++;
    hide_error_overlay();
  } else {
    show_error_overlay(RELOAD_FAILED, report);
  }
  mrb_gc_arena_restore(mrb, arena);
  mrb->exc = pending_exception;
}

static void
show_scene_error(mrb_state *mrb, mrb_value exception)
{
  std::string report = exception_report(mrb, exception);
  fputs(report.c_str(), stderr);
  show_error_overlay(SCENE_FAILED, report);
}

static long
reload_count(void)
{
  return reloads;
}

static const LiveReloadHost LIVE_HOST = { show_scene_error, reload_count };

void
start_live_reload(void)
{
  set_frame_boundary_task(reload_at_frame_boundary);
  set_live_reload_host(&LIVE_HOST);
}

void
stop_live_reload(void)
{
  live_reload_run_ended();
  set_frame_boundary_task(nullptr);
  set_live_reload_host(nullptr);
}

void
queue_reload(const std::vector<std::string> &paths)
{
  for (const std::string &path : paths) {
    if (std::find(pending.begin(), pending.end(), path) == pending.end()) pending.push_back(path);
  }
}

void
live_reload_run_ended(void)
{
  pending.clear();
  hide_error_overlay();
}
