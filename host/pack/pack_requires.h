// Before packing: every script's require and require_relative of a literal name must find a
// file of the folder (or a built-in library), as it will inside the packed game. A name that
// finds nothing is reported, "FILE:LINE: require_relative "player" finds no file in the folder",
// so the mistake shows at pack time rather than when a player starts the game.
#pragma once

// Checks the .rb files of `folder` (hidden files and folders left out, as the packer does).
// Answers false after reporting each unresolved name on standard error.
bool pack_requires_resolve(const char *folder);
