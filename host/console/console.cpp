// Running the console's entries (console.h), and the reader of standard input.

#include "host/console/console.h"

#include "host/start/report.h"
#include "script/loader.h"
#include "stdlib/stdlib.h"
#include "engine_host.h"

#include <cstdio>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>

#include <unistd.h>

#include <mruby/error.h>
#include <mruby/string.h>

// What an entry's run hands back from inside the protected call.
namespace {

struct Entry {
  const char *source;
  size_t size;
  bool incomplete;   // not run: the parser waits for more
  bool failed;       // an exception: the value is the exception
};

} // namespace

// The parser's verdict, the entry run at the top level, then its value's inspect: each may raise
// (out of memory; inspect is the program's own method), so all run inside mrb_protect_error and
// nothing leaves by longjmp.
static mrb_value
run_entry(mrb_state *mrb, void *data)
{
  Entry &entry = *(Entry *)data;
  entry.incomplete = source_is_incomplete(mrb, entry.source, entry.size);
  if (entry.incomplete) return mrb_nil_value();
  mrb_value value = run_named_text(mrb, entry.source, entry.size, "(console)");
  if (mrb->exc) {
    entry.failed = true;
    value = mrb_obj_value(mrb->exc);
    mrb->exc = nullptr;
    return value;
  }
  return mrb_inspect(mrb, value);
}

bool
console_submit(mrb_state *mrb, std::string &pending, const std::string &line, std::string &answer)
{
  pending += line;
  pending += '\n';
  answer.clear();
  int arena = mrb_gc_arena_save(mrb);
  Entry entry = { pending.data(), pending.size(), false, false };
  mrb_bool raised = false;
  mrb_value value = mrb_protect_error(mrb, run_entry, &entry, &raised);
  if (entry.incomplete && !raised) {
    mrb_gc_arena_restore(mrb, arena);
    return false;
  }
  int status = 0;
  if (raised || entry.failed) {
    if (system_exit_status(mrb, value, &status)) SetScriptEndRequested(true);     // exit: the game ends
    else answer = exception_report(mrb, value);
  } else if (mrb_string_p(value)) {
    answer = "=> " + std::string(RSTRING_PTR(value), RSTRING_LEN(value)) + "\n";
  }
  mrb_gc_arena_restore(mrb, arena);
  pending.clear();
  return true;
}

//----------------------------------------------------------------------------------
// Standard input
//----------------------------------------------------------------------------------

namespace {

struct ConsoleInput {
  std::mutex lock;
  std::deque<std::string> lines;     // read, not yet run
  bool started = false;
  std::string pending;               // an unfinished entry (the main thread's)
};

} // namespace

static ConsoleInput input;

// A prompt only for a person at a terminal: "> ", or "* " inside an unfinished entry
static void
prompt(bool inside)
{
  if (!isatty(0) || !isatty(1)) return;
  fputs(inside ? "* " : "> ", stdout);
  fflush(stdout);
}

static void
read_lines(void)
{
  std::string line;
  while (std::getline(std::cin, line)) {
    std::lock_guard<std::mutex> hold(input.lock);
    input.lines.push_back(line);
  }
}

void
start_console_input(void)
{
  if (input.started) return;
  input.started = true;
  prompt(false);
  // Detached: it may be waiting in read() when the program ends, and the end does not wait
  std::thread(read_lines).detach();
}

bool
console_input_started(void)
{
  return input.started;
}

void
run_console_input(mrb_state *mrb)
{
  for (;;) {
    std::string line;
    {
      std::lock_guard<std::mutex> hold(input.lock);
      if (input.lines.empty()) return;
      line = std::move(input.lines.front());
      input.lines.pop_front();
    }
    std::string answer;
    bool ran = console_submit(mrb, input.pending, line, answer);
    fputs(answer.c_str(), stdout);
    prompt(!ran);
    fflush(stdout);
  }
}
