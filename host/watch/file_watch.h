// The script files of a run, and which were saved since the run started or since their saved
// version was last taken in (reloaded into the running game).
#pragma once

#include <ctime>
#include <string>
#include <vector>

class FileWatch {
public:
  // A new run starts now, with no files yet.
  void start(void);
  // Watches `path` (made absolute against the working directory, its links resolved); a file
  // given twice counts once.
  void add(const std::string &path);
  // A watched file was written after the run started, or after it was last taken in (a file
  // being replaced may be missing for a moment: it counts once it is back).
  bool changed(void) const;
  // The watched files changed() answers true for, in the order they were added.
  std::vector<std::string> saved(void) const;
  // The versions of `paths` on disk now are taken in: only later writes count as changes.
  void take_in(const std::vector<std::string> &paths);
  // The watched files, absolute.
  const std::vector<std::string> &paths(void) const { return paths_; }

private:
  std::vector<std::string> paths_;
  std::vector<timespec> since_;     // for each path, the time after which a write counts
  timespec started_ = {};
};
