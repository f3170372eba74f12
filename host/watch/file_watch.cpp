// Saved files are found by their modification times, compared with the run's start taken from
// the coarse clock, which is the clock the kernel stamps files with.

#include "host/watch/file_watch.h"

#include <algorithm>
#include <climits>

#include <sys/stat.h>
#include <unistd.h>

void
FileWatch::start(void)
{
  paths_.clear();
  clock_gettime(CLOCK_REALTIME_COARSE, &since_);
}

void
FileWatch::add(const std::string &path)
{
  std::string absolute = path;
  if (!path.empty() && path[0] != '/') {
    char directory[PATH_MAX];
    if (getcwd(directory, sizeof directory)) absolute = std::string(directory) + "/" + path;
  }
  if (std::find(paths_.begin(), paths_.end(), absolute) == paths_.end()) paths_.push_back(absolute);
}

bool
FileWatch::changed(void) const
{
  for (const std::string &path : paths_) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) continue;
    const timespec &written = info.st_mtim;
    if (written.tv_sec > since_.tv_sec ||
        (written.tv_sec == since_.tv_sec && written.tv_nsec > since_.tv_nsec)) return true;
  }
  return false;
}
