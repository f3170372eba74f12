/*
 * Creates a temporary beside the output name, lets the packer write through its FILE, then flushes
 * it, marks it executable, syncs it and renames it onto the name. While the temporary exists,
 * handlers for SIGINT, SIGTERM and SIGHUP remove it, then re-raise the signal with the earlier
 * handler back in place. pending_temporary is the state shared by Open, the handler and the
 * destructor; being a single global, it serves one temporary at a time. The destructor closes and
 * unlinks an uncommitted temporary and restores the handlers.
 */
#include "host/pack/pack_output.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The temporary being written, for the signal handler: a fixed buffer, as a handler may touch
// nothing else. The handlers found before the pack are restored after it.
static char pending_temporary[4096];
// Indexes match previous_actions: entry i saves the handler for CLEANUP_SIGNALS[i].
static const int CLEANUP_SIGNALS[] = { SIGINT, SIGTERM, SIGHUP };
static struct sigaction previous_actions[3];

static void
remove_pending_and_stop(int signal_number)
{
  if (pending_temporary[0]) unlink(pending_temporary);
  for (size_t i = 0; i < 3; i++) {
    if (CLEANUP_SIGNALS[i] == signal_number) sigaction(signal_number, &previous_actions[i], nullptr);
  }
  // The signal is blocked while its own handler runs, so it is delivered after return, with the
  // restored action.
  raise(signal_number);
}

// A signal the process ignores (a pack started in the background of a script ignores SIGINT)
// stays ignored.
static void
watch_signals(void)
{
  struct sigaction action = {};
  action.sa_handler = remove_pending_and_stop;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < 3; i++) {
    // The old action is saved before anything is installed, so unwatch_signals can always put it
    // back.
    sigaction(CLEANUP_SIGNALS[i], nullptr, &previous_actions[i]);
    if (previous_actions[i].sa_handler != SIG_IGN) sigaction(CLEANUP_SIGNALS[i], &action, nullptr);
  }
}

static void
unwatch_signals(void)
{
  for (size_t i = 0; i < 3; i++) sigaction(CLEANUP_SIGNALS[i], &previous_actions[i], nullptr);
}

std::string
pack_output_refusal(const std::string &name)
{
  struct stat info;
  // lstat does not follow links, so a link named NAME is reported as a link rather than judged by
  // its target.
  if (lstat(name.c_str(), &info) != 0) {
    if (errno == ENOENT) return "";
    return name + ": " + strerror(errno);
  }
  if (S_ISREG(info.st_mode)) return "";
  const char *kind = S_ISDIR(info.st_mode)   ? "a folder"
             : S_ISLNK(info.st_mode) ? "a symbolic link"
             : S_ISFIFO(info.st_mode) ? "a FIFO"
             : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? "a device"
             : S_ISSOCK(info.st_mode) ? "a socket"
                        : "not a regular file";
  return name + " is " + kind + ": give the name of a regular file or a new one";
}

bool
PackOutput::Open(const std::string &name, std::string &error)
{
  error = pack_output_refusal(name);
  if (!error.empty()) return false;
  name_ = name;
  std::string pattern = name + ".XXXXXX";
  // The pattern plus its terminator must fit the buffer copied at Open's memcpy: a 4096-byte
  // pattern needs 4097 bytes and is refused.
  if (pattern.size() >= sizeof pending_temporary) {
    error = name + ": the name is too long";
    return false;
  }
  int descriptor = mkstemp(pattern.data());
  if (descriptor < 0) {
    error = "cannot write beside " + name + ": " + strerror(errno);
    return false;
  }
  temporary_ = pattern;
  memcpy(pending_temporary, temporary_.c_str(), temporary_.size() + 1);
  watch_signals();
  file_ = fdopen(descriptor, "wb");
  if (file_ == nullptr) {
    error = "cannot write " + temporary_ + ": " + strerror(errno);
    // temporary_ is already set, so the destructor unlinks the file mkstemp created.
    close(descriptor);
    return false;
  }
  return true;
}

bool
PackOutput::Commit(std::string &error)
{
  // mkstemp creates the file with mode 0600; 0755 makes the result runnable, and fsync puts the
  // bytes on disk before the rename exposes them.
  bool ok = fflush(file_) == 0 && fchmod(fileno(file_), 0755) == 0 && fsync(fileno(file_)) == 0;
  // Saved before fclose can overwrite errno; fclose runs even when an earlier step failed, so the
  // FILE is never leaked.
  int saved = errno;
  ok = fclose(file_) == 0 && ok;
  file_ = nullptr;
  if (!ok) {
    error = "cannot write " + temporary_ + ": " + strerror(saved ? saved : errno);
    return false;
  }
  // NAME may have changed while packing: check again just before the rename.
  error = pack_output_refusal(name_);
  if (!error.empty()) return false;
  if (rename(temporary_.c_str(), name_.c_str()) != 0) {
    error = "cannot write " + name_ + ": " + strerror(errno);
    return false;
  }
  // Cleared so the destructor does not unlink the name the file now has.
  temporary_.clear();
  return true;
}

PackOutput::~PackOutput()
{
  if (file_) fclose(file_);
  if (!temporary_.empty()) unlink(temporary_.c_str());
  // pending_temporary is set only once mkstemp succeeded, which is when the handlers were
  // installed.
  if (pending_temporary[0]) unwatch_signals();
  pending_temporary[0] = '\0';
}
