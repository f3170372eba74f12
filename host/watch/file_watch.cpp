// Saved files are found by their modification times, compared with the run's start taken from
// the coarse clock, which is the clock the kernel stamps files with; a file taken in is compared
// with the modification time it had then.

#include "host/watch/file_watch.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

static bool
later(const timespec &a, const timespec &b)
{
  return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

// Whether the file at `path` was written after `since`; a missing file was not.
static bool
written_after(const std::string &path, const timespec &since)
{
  struct stat info;
  return stat(path.c_str(), &info) == 0 && later(info.st_mtim, since);
}

void
FileWatch::start(void)
{
  paths_.clear();
  since_.clear();
  clock_gettime(CLOCK_REALTIME_COARSE, &started_);
}

void
FileWatch::add(const std::string &path)
{
  // One spelling per file (links resolved, as the interpreter names the files it ran), so that
  // a file given on the command line and found again among the run's files counts once
  char resolved[PATH_MAX];
  std::string absolute = path;
  if (realpath(path.c_str(), resolved) != nullptr) {
    absolute = resolved;
  } else if (!path.empty() && path[0] != '/') {
    char directory[PATH_MAX];
    if (getcwd(directory, sizeof directory)) absolute = std::string(directory) + "/" + path;
  }
  if (std::find(paths_.begin(), paths_.end(), absolute) == paths_.end()) {
    paths_.push_back(absolute);
    since_.push_back(started_);
  }
}

bool
FileWatch::changed(void) const
{
  for (size_t i = 0; i < paths_.size(); i++) {
    if (written_after(paths_[i], since_[i])) return true;
  }
  return false;
}

std::vector<std::string>
FileWatch::saved(void) const
{
  std::vector<std::string> files;
  for (size_t i = 0; i < paths_.size(); i++) {
    if (written_after(paths_[i], since_[i])) files.push_back(paths_[i]);
  }
  return files;
}

void
FileWatch::take_in(const std::vector<std::string> &paths)
{
  for (size_t i = 0; i < paths_.size(); i++) {
    struct stat info;
    if (std::find(paths.begin(), paths.end(), paths_[i]) != paths.end() && stat(paths_[i].c_str(), &info) == 0 &&
        later(info.st_mtim, since_[i])) {
      since_[i] = info.st_mtim;
    }
  }
}
