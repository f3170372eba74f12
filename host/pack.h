// zandor pack FOLDER -o NAME: writes NAME, one executable that runs the game in FOLDER without
// the folder. It is a copy of this zandor with an archive appended: every .rb file of the
// folder compiled to bytecode (same path, .mrb), every other file as it is.
#pragma once

// Answers the exit status; reports problems on standard error.
int pack_game(const char *folder, const char *output);

// `zandor pack FOLDER -o NAME` with argv[1] == "pack": reads the rest of the command line and
// packs; a malformed command line is reported with its usage and the status 2.
int pack_command(int argc, char **argv);
