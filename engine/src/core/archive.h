// The mounted archive of a packed game: the loaders read a file from it first and from the disk
// otherwise, so load_texture("assets/ball.png") works the same packed or not. The host mounts
// the archive (MountGameArchive, engine_host.h); with nothing mounted every read goes to the
// disk. One lookup serves the engine's helpers below and the host's functions in engine_host.h.
#pragma once

#include <string>
#include <vector>

// Answers true with the file's bytes when the mounted archive holds `fileName`, a relative path
// ("assets/ball.png", "./ball.png"). Absolute paths and paths that climb out with ".." are
// never looked up in the archive.
bool ReadArchiveFile(const char *fileName, std::vector<unsigned char> &data);

// Adds the names of the entries in a folder of the mounted archive to `names` (the same paths as
// ReadArchiveFile; ".", "./" and the like name its root). Answers false when it has no such folder.
bool ListArchiveFolder(const char *folderName, std::vector<std::string> &names);
