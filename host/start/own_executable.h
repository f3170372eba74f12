// This program's own executable file, read through /proc/self/exe: pack copies it, a packed game
// reads its archive from it and finds its assets beside it, the watchdog starts it again.
#pragma once

#include <cstdio>
#include <string>

// The path that names the running executable, whatever it was started as.
extern const char OWN_EXECUTABLE[];

// The executable opened for reading; nullptr when it cannot be.
FILE *open_own_executable(void);

// The folder that holds the executable; "." when it cannot be told.
std::string own_executable_directory(void);
