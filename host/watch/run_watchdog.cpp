// The watchdog thread looks ten times a second. The line the stuck script was running is read
// on the main thread itself, in a signal handler that interrupts it: the interpreter's frames
// are read where they stand (nothing is allocated or changed), and the last line recorded for
// the innermost script frame is the one a method call last passed through.

#include "host/watch/run_watchdog.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <mruby/debug.h>
#include <mruby/irep.h>
#include <mruby/proc.h>

extern char **environ;

static const char REPORT_VARIABLE[] = "ZANDOR_STOPPED_RUN";
static const char FILES_VARIABLE[] = "ZANDOR_STOPPED_RUN_FILES";
static constexpr int LINE_SIGNAL = SIGUSR2;

namespace {

struct Watchdog {
  std::thread thread;
  std::atomic<bool> running{ false };
  std::atomic<mrb_state *> mrb{ nullptr };     // the run's interpreter, while it runs
  std::atomic<double> last_frame{ 0.0 };       // when the run began or its last frame ended
  std::atomic<double> asked_at{ -1.0 };        // when the run was first asked to end, or -1
  pthread_t main_thread;
  std::vector<std::string> argv;
  std::string start_directory;
  WatchedRun run;
};

} // namespace

static Watchdog watchdog;

// Written by the signal handler on the main thread: "file:line", and when it is done.
static char stuck_at[512];
static std::atomic<bool> line_read{ false };

static double
now(void)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Appends `text` to `out` (of `size` bytes) at `*at`: no formatting functions in a handler.
static void
append(char *out, size_t size, size_t *at, const char *text)
{
  while (*text && *at + 1 < size) out[(*at)++] = *text++;
  out[*at] = '\0';
}

static void
read_line(int)
{
  mrb_state *mrb = watchdog.mrb.load();
  stuck_at[0] = '\0';
  if (mrb && mrb->c && mrb->c->ci && mrb->c->cibase) {
    for (const mrb_callinfo *ci = mrb->c->ci; ci >= mrb->c->cibase; ci--) {
      const struct RProc *proc = ci->proc;
      if (proc == nullptr || MRB_PROC_CFUNC_P(proc) || ci->pc == nullptr) continue;
      const mrb_irep *irep = proc->body.irep;
      if (irep == nullptr || ci->pc < irep->iseq || ci->pc > irep->iseq + irep->ilen) continue;
      uint32_t offset = (uint32_t)(ci->pc - irep->iseq);
      const char *file = mrb_debug_get_filename(mrb, irep, offset);
      int32_t line = mrb_debug_get_line(mrb, irep, offset);
      if (file == nullptr || line < 0) continue;
      char digits[16];
      int count = 0;
      do { digits[count++] = (char)('0' + line % 10); line /= 10; } while (line > 0 && count < 15);
      size_t at = 0;
      append(stuck_at, sizeof stuck_at, &at, file);
      append(stuck_at, sizeof stuck_at, &at, ":");
      while (count > 0) { char d[2] = { digits[--count], '\0' }; append(stuck_at, sizeof stuck_at, &at, d); }
      break;
    }
  }
  line_read.store(true);
}

// The line the main thread is running, read by interrupting it; "" when it cannot be known
// within a moment.
static std::string
stuck_line(void)
{
  line_read.store(false);
  if (pthread_kill(watchdog.main_thread, LINE_SIGNAL) != 0) return "";
  for (int i = 0; i < 50 && !line_read.load(); i++) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return line_read.load() ? std::string(stuck_at) : "";
}

// Every descriptor but the standard three is closed by the exec, so the new process inherits
// no window connection, audio device or file of this one.
static void
close_on_exec(void)
{
  DIR *directory = opendir("/proc/self/fd");
  if (directory == nullptr) return;
  int own = dirfd(directory);
  while (struct dirent *entry = readdir(directory)) {
    int fd = atoi(entry->d_name);
    if (fd > 2 && fd != own) fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC);
  }
  closedir(directory);
}

// Replaces this process with zandor started again, telling it what was stopped.
static void
restart(const std::string &report)
{
  std::string files;
  for (const std::string &file : watchdog.run.files()) files += file + "\n";
  std::vector<std::string> variables;
  for (char **variable = environ; *variable; variable++) {
    if (strncmp(*variable, "ZANDOR_STOPPED_", 15) != 0) variables.push_back(*variable);
  }
  variables.push_back(std::string(REPORT_VARIABLE) + "=" + report);
  variables.push_back(std::string(FILES_VARIABLE) + "=" + files);
  std::vector<char *> environment, arguments;
  for (std::string &variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  for (std::string &argument : watchdog.argv) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  fputs(report.c_str(), stderr);
  fflush(stdout);
  fflush(stderr);
  close_on_exec();
  if (chdir(watchdog.start_directory.c_str()) == 0) execve("/proc/self/exe", arguments.data(), environment.data());
  fprintf(stderr, "zandor: cannot start again: %s\n", strerror(errno));
  _exit(1);
}

static std::string
seconds_text(void)
{
  char text[32];
  snprintf(text, sizeof text, "%g s", STUCK_SECONDS);
  return text;
}

static void
watch(void)
{
  while (watchdog.running.load()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (watchdog.mrb.load() == nullptr) continue;
    double at = now(), asked = watchdog.asked_at.load();
    bool ignored = asked >= 0.0 && at - asked > STUCK_SECONDS;
    bool stuck = !ignored && at - watchdog.last_frame.load() > STUCK_SECONDS && watchdog.run.saved();
    if (!ignored && !stuck) continue;
    std::string line = stuck_line();
    std::string where = line.empty() ? "" : " (last seen at " + line + ")";
    std::string report = stuck
      ? "The frame did not end within " + seconds_text() + " when a file was saved: the script is in an endless loop" + where + ".\n"
      : "The script did not end within " + seconds_text() + " of being asked to (a save, Escape or closing the window): its loop does not end when window_should_close? answers true" + where + ".\n";
    report += "zandor stopped it and started again.\n";
    restart(report);
  }
}

void
start_run_watchdog(int argc, char **argv, const std::string &start_directory, WatchedRun run)
{
  watchdog.argv.assign(argv, argv + argc);
  watchdog.start_directory = start_directory;
  watchdog.run = std::move(run);
  watchdog.main_thread = pthread_self();
  struct sigaction action = {};
  action.sa_handler = read_line;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(LINE_SIGNAL, &action, nullptr);
  watchdog.running.store(true);
  watchdog.thread = std::thread(watch);
}

void
stop_run_watchdog(void)
{
  if (!watchdog.running.exchange(false)) return;
  watchdog.thread.join();
}

void
watchdog_run_started(mrb_state *mrb)
{
  watchdog.last_frame.store(now());
  watchdog.asked_at.store(-1.0);
  watchdog.mrb.store(mrb);
}

void
watchdog_run_ended(void)
{
  watchdog.mrb.store(nullptr);
}

void
watchdog_frame_ended(bool asked_to_end)
{
  if (!watchdog.running.load(std::memory_order_relaxed)) return;
  double at = now();
  watchdog.last_frame.store(at);
  if (asked_to_end && watchdog.asked_at.load() < 0.0) watchdog.asked_at.store(at);
}

std::string
take_stopped_run(std::vector<std::string> &files)
{
  const char *report = getenv(REPORT_VARIABLE);
  const char *list = getenv(FILES_VARIABLE);
  std::string text = report ? report : "";
  files.clear();
  for (const char *at = list ? list : ""; *at;) {
    const char *end = strchr(at, '\n');
    if (end == nullptr) end = at + strlen(at);
    if (end > at) files.emplace_back(at, end);
    at = *end ? end + 1 : end;
  }
  unsetenv(REPORT_VARIABLE);
  unsetenv(FILES_VARIABLE);
  return text;
}
