/*
 * Reaches the running executable through one /proc path, as a file or as its folder.
 */
#include "host/start/own_executable.h"

#include <vector>

#include <unistd.h>

const char OWN_EXECUTABLE[] = "/proc/self/exe";

FILE *
open_own_executable(void)
{
  return fopen(OWN_EXECUTABLE, "rb");
}

std::string
own_executable_directory(void)
{
  std::vector<char> path(4096);
  ssize_t length = readlink(OWN_EXECUTABLE, path.data(), path.size() - 1);
  if (length <= 0) return ".";
  std::string full(path.data(), (size_t)length);
  size_t slash = full.rfind('/');
  // A binary at the root, /zandor, has its slash at 0 and gets "/".
  return slash == std::string::npos ? "." : full.substr(0, slash ? slash : 1);
}
