// The file `zandor pack` writes. NAME must be a new name or a regular file: anything else (a
// folder, a link, a FIFO, a device) is refused, so a pack never replaces what is not a file.
// The game is written to a new temporary file beside NAME and renamed onto it once complete,
// so NAME is never half-written; on a failure, or when the pack is interrupted by a signal,
// the temporary is removed.
#pragma once

#include <cstdio>
#include <string>

class PackOutput {
public:
  PackOutput() = default;
  ~PackOutput();   // removes the temporary unless committed
  PackOutput(const PackOutput &) = delete;
  PackOutput &operator=(const PackOutput &) = delete;

  // Checks NAME and creates the temporary; false with a message in `error`.
  bool Open(const std::string &name, std::string &error);
  FILE *file(void) { return file_; }

  // Flushes the temporary to the disk, makes it executable and renames it onto NAME.
  bool Commit(std::string &error);

private:
  std::string name_, temporary_;
  FILE *file_ = nullptr;
};

// Why `name` cannot be written by a pack ("" when it can): a regular file or a new name can.
std::string pack_output_refusal(const std::string &name);
