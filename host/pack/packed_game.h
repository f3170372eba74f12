// A packed game (see pack.h) at run time: the executable finds the archive appended to itself,
// checks it, mounts it for the loaders, and runs the compiled main script from it.
#pragma once

// Answers -1 when this executable is not a packed game. Otherwise runs the game, with every
// argument in ARGV, in the directory that holds the executable, and answers its exit status;
// a truncated or damaged archive is reported on standard error with status 1.
int run_packed_game(int argc, char **argv);
