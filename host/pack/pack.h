// zandor pack FOLDER -o NAME: writes NAME, one executable that runs the game in FOLDER without
// the folder. It is a copy of this zandor with an archive appended: every .rb file of the
// folder compiled to bytecode (same path, .mrb), every other file as it is. Files are read,
// compiled and written one at a time, so packing holds one file (a script) or one buffer (any
// other file) in memory, whatever the game's size.
#pragma once

// Answers the exit status; reports problems on standard error.
// With `follow_links`, a symbolic link out of the folder is packed as what it points to.
int pack_game(const char *folder, const char *output, bool follow_links);
