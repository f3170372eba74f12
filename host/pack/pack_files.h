// Which files `zandor pack` puts in the archive, and under which names. Hidden files and folders
// (a leading dot) and the output itself are left out; sockets, FIFOs and devices are not game
// files and are left out too. A symbolic link is packed under its own name as the file or
// folder it points to, when that lies inside the game's folder; a link that leaves the folder
// is refused unless the packer asks to follow links. A link to a folder that holds it is
// refused: packing it would never end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct PackFile {
  std::filesystem::path source;   // where to read it, through any links
  std::string name;               // its path in the archive, '/'-separated, relative
  uint64_t size;                  // its length when listed
};

// Lists the files of `folder` in a fixed order (so that packing twice gives the same bytes).
// Answers false with a message naming the path at fault in `error`.
bool list_pack_files(const std::filesystem::path &folder, const std::filesystem::path &output,
                     bool follow_links, std::vector<PackFile> &files, std::string &error);

// Whether `folder` is a game's folder: a folder holding main.rb or main.mrb. Answers false with
// the message naming what is wrong in `error`.
bool is_game_folder(const std::filesystem::path &folder, std::string &error);

// A file's bytes, read whole; false when it cannot be read.
bool read_bytes(const std::filesystem::path &path, std::vector<uint8_t> &bytes);
