// The steps every host takes before running script code: interpreter, start-up constants,
// ARGV, the binding layer's registration in its fixed order, then the interpreter libraries;
// and the one way every host ends.

#include "host/start/startup.h"
#include "host/start/live_query.h"
#include "host/start/report.h"
#include "bindings/registration.hpp"
#include "script/loader.h"
#include "stdlib/stdlib.h"
#include "engine_host.h"
#include "zandor_version.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <mruby/array.h>
#include <mruby/string.h>


// ARGV: the arguments from argv[first_arg] on, each copied byte for byte.
static void
populate_argv(mrb_state *mrb, int argc, char **argv, int first_arg)
{
  mrb_value args = mrb_ary_new_capa(mrb, argc > first_arg ? argc - first_arg : 0);
  for (int i = first_arg; i < argc; i++) {
    mrb_ary_push(mrb, args, mrb_str_new_cstr(mrb, argv[i]));
  }
  mrb_define_global_const(mrb, "ARGV", args);
}

mrb_state *
open_interpreter(int argc, char **argv, int first_arg)
{
  mrb_state *mrb = mrb_open();
  if (mrb == nullptr) return nullptr;

  mrb_define_const(mrb, mrb->kernel_module, "ZANDOR_VERSION", mrb_str_new_cstr(mrb, ZANDOR_VERSION_STRING));
  const char *cwd = GetWorkingDirectory();
  mrb_define_const(mrb, mrb->kernel_module, "WORKING_DIRECTORY", mrb_str_new_cstr(mrb, cwd ? cwd : ""));
  populate_argv(mrb, argc, argv, first_arg);

  register_binding_layer(mrb);
  register_stdlib(mrb);
  append_live_query(mrb);
  // A registration text that raised leaves its exception pending: the program must not start
  // without what that text defines, so the start-up ends here with its report and status 1.
  if (mrb->exc) exit(finish_script(mrb));
  return mrb;
}

namespace {

enum class Ending { NORMAL, EXIT, ERROR };

} // namespace

// Takes a pending exception off the interpreter: SystemExit gives its status, any other is
// reported on standard error and gives 1. Nothing pending leaves both as they are.
static void
settle_pending(mrb_state *mrb, Ending &ending, int &status)
{
  if (mrb->exc == nullptr) return;
  if (system_exit_status(mrb, mrb_obj_value(mrb->exc), &status)) {
    ending = Ending::EXIT;
  } else if (mrb->exc == mrb->nomem_err) {
    // The interpreter's own out-of-memory exception has no backtrace, and building a report
    // may need the very memory that ran out: a fixed line needs none.
    fputs("Out of memory (NoMemoryError)\n", stderr);
    ending = Ending::ERROR;
    status = 1;
  } else {
    fputs(exception_report(mrb, mrb_obj_value(mrb->exc)).c_str(), stderr);
    ending = Ending::ERROR;
    status = 1;
  }
  mrb->exc = nullptr;
}

// Ends the run as finish_script describes and answers its status; a window left open stays open
// unless the program chose its end with exit.
static int
end_script(mrb_state *mrb)
{
  Ending ending = Ending::NORMAL;
  int status = 0;
  settle_pending(mrb, ending, status);
  // at_exit blocks, the last given first; one that raises is reported and the others still run
  while (run_next_exit_block(mrb)) settle_pending(mrb, ending, status);
  // Objects are collected while the window and the audio device still exist
  mrb_close(mrb);
  if (ending == Ending::EXIT) {
    // exit: an ordinary end with a chosen status; the device and the window are closed too
    if (IsAudioDeviceReady()) CloseAudioDevice();
    if (IsWindowReady()) CloseWindow();
  }
  return status;
}

int
finish_script(mrb_state *mrb)
{
  int status = end_script(mrb);
  PrepareForExit();
  return status;
}

// A bytecode file named on the command line is checked before it is loaded: a damaged one is
// reported in one line, "zandor: FILE: damaged bytecode (reason)", and nothing of it runs.
bool
script_file_is_sound(const char *path)
{
  FILE *file = fopen(path, "rb");
  if (file == nullptr) return true;     // load_script_file reports it
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  size_t count;
  while ((count = fread(chunk, 1, sizeof chunk, file)) > 0) {
    bytes.insert(bytes.end(), chunk, chunk + count);
    if (bytes.size() >= 4 && !is_bytecode(bytes.data(), bytes.size())) break;   // source, not bytecode
  }
  fclose(file);
  if (!is_bytecode(bytes.data(), bytes.size())) return true;
  std::string why;
  if (bytecode_is_sound(bytes.data(), bytes.size(), why)) return true;
  fprintf(stderr, "zandor: %s: damaged bytecode (%s)\n", path, why.c_str());
  return false;
}
