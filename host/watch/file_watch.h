// The script files of a run, and whether any was saved since the run started.
#pragma once

#include <ctime>
#include <string>
#include <vector>

class FileWatch {
public:
  // A new run starts now, with no files yet.
  void start(void);
  // Watches `path` (made absolute against the working directory); a path given twice counts once.
  void add(const std::string &path);
  // A watched file was written after the run started (a file being replaced may be missing for
  // a moment: it counts once it is back).
  bool changed(void) const;
  // The watched files, absolute.
  const std::vector<std::string> &paths(void) const { return paths_; }

private:
  std::vector<std::string> paths_;
  timespec since_ = {};
};
