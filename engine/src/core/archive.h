// The mounted archive of a packed game: the loaders read a file from it first and from the disk
// otherwise, so load_texture("assets/ball.png") works the same packed or not. The host mounts
// the archive with PhysFS; with nothing mounted every read goes to the disk.
#pragma once

#include <string>
#include <vector>

// Answers true with the file's bytes when the mounted archive holds `fileName`, a relative path
// ("assets/ball.png", "./ball.png"). Absolute paths and paths that climb out with ".." are
// never looked up in the archive.
bool ReadArchiveFile(const char *fileName, std::vector<unsigned char> &data);

// What the mounted archive holds at a relative path (the same paths as ReadArchiveFile): nothing
// when no archive is mounted.
enum class ArchiveEntry { NONE, FILE, DIRECTORY };
ArchiveEntry ArchiveEntryAt(const char *path);

// Adds the names of the entries in a directory of the mounted archive to `names`.
void ListArchiveDirectory(const char *dirPath, std::vector<std::string> &names);
