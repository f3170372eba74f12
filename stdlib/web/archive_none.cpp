// No game archive in the browser (the page writes the game's files into the in-memory file
// system): the file functions read the disk alone and GameArchive is never defined. This stands
// in for archive.cpp, whose descriptors need Linux's anonymous in-memory files.

#include "stdlib/stdlib.h"

void
append_stdlib_archive(mrb_state *)
{
}
