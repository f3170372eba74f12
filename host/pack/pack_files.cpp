/*
 * Walks a game folder depth-first, in sorted name order, and collects each regular file to pack
 * with its archive name and size. list_pack_files canonicalizes the root and builds a Listing,
 * which list_folder carries through every recursion. The Listing holds the caller's result vector
 * and error string, and a stack of the canonical folders being walked, so that a link back into
 * one of them is refused. Symbolic links are resolved by follow, which checks that the target can
 * be reached and, unless links are followed, that it stays under the root.
 */
#include "host/pack/pack_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

struct Listing {
  fs::path root;                  // the folder, canonical
  fs::path output;
  bool follow_links;
  // Pushed before each recursion and popped after it, so it holds only the ancestors of the folder
  // being listed; two sibling links to one folder are both allowed.
  std::vector<fs::path> walking;  // the folders being listed, canonical, outermost first
  std::vector<PackFile> &files;
  std::string &error;
};

} // namespace

static bool
inside(const fs::path &path, const fs::path &root)
{
  // Compares whole path components, not characters: root /a/b holds /a/b/c but not /a/bc. Both
  // paths are canonical where this is called.
  return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
}

// Where the link `link` leads, or false with the reason in `listing.error`.
static bool
follow(Listing &listing, const fs::path &link, fs::path &target)
{
  std::error_code ec;
  // canonical fails for a dangling link; the link's written target is read only for the message.
  target = fs::canonical(link, ec);
  if (ec) {
    fs::path written = fs::read_symlink(link, ec);
    listing.error = link.string() + " is a link to " + written.string() + ", which cannot be reached";
    return false;
  }
  if (!listing.follow_links && !inside(target, listing.root)) {
    listing.error = link.string() + " is a link to " + target.string() +
                    ", outside the folder: remove it, or pack with --follow-links to include what it points to";
    return false;
  }
  return true;
}

static bool
list_folder(Listing &listing, const fs::path &folder, const std::string &prefix)
{
  std::error_code ec;
  std::vector<fs::directory_entry> entries;
  // Entries are gathered first so they can be sorted, because directory_iterator's order is
  // unspecified.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(*it);
  if (ec) {
    listing.error = folder.string() + ": " + ec.message();
    return false;
  }
  std::sort(entries.begin(), entries.end(),
            [](const fs::directory_entry &a, const fs::directory_entry &b) { return a.path().filename() < b.path().filename(); });

  for (const fs::directory_entry &entry : entries) {
    std::string leaf = entry.path().filename().string();
    if (leaf.empty() || leaf[0] == '.') continue;
    std::string name = prefix.empty() ? leaf : prefix + "/" + leaf;
    fs::path real = entry.path();
    fs::file_status status = entry.symlink_status(ec);
    // For a link, status becomes the target's, so a link to a file is packed as that file under
    // the link's own name.
    if (!ec && fs::is_symlink(status)) {
      if (!follow(listing, entry.path(), real)) return false;
      status = fs::status(real, ec);
    }
    if (ec) {
      listing.error = entry.path().string() + ": " + ec.message();
      return false;
    }
    // Anything neither a folder nor a regular file (a socket, FIFO or device) falls through and is
    // skipped.
    if (fs::is_directory(status)) {
      // Recursion goes through entry.path(), keeping names under the link, while the canonical
      // target is what is checked against the stack. For example, game/loop linking to game gives
      // the root, walking[0], and is refused.
      real = fs::canonical(real, ec);
      if (std::find(listing.walking.begin(), listing.walking.end(), real) != listing.walking.end()) {
        listing.error = entry.path().string() + " is a link to " + real.string() +
                        ", a folder that holds it: packing it would never end";
        return false;
      }
      listing.walking.push_back(real);
      bool ok = list_folder(listing, entry.path(), name);
      listing.walking.pop_back();
      if (!ok) return false;
    } else if (fs::is_regular_file(status)) {
      // When the output does not exist yet, equivalent answers false, and file_size below resets
      // ec.
      if (fs::equivalent(entry.path(), listing.output, ec)) continue;   // an earlier pack
      uint64_t size = fs::file_size(entry.path(), ec);
      if (ec) {
        listing.error = entry.path().string() + ": " + ec.message();
        return false;
      }
      listing.files.push_back({ entry.path(), name, size });
    }
  }
  return true;
}

bool
list_pack_files(const fs::path &folder, const fs::path &output, bool follow_links,
                std::vector<PackFile> &files, std::string &error)
{
  std::error_code ec;
  fs::path root = fs::canonical(folder, ec);
  if (ec) {
    error = folder.string() + ": " + ec.message();
    return false;
  }
  // The stack starts with the root, so a link back to the top folder is caught too.
  Listing listing = { root, output, follow_links, { root }, files, error };
  return list_folder(listing, folder, "");
}

bool
is_game_folder(const fs::path &folder, std::string &error)
{
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    error = folder.string() + " is not a folder";
    return false;
  }
  if (!fs::is_regular_file(folder / "main.rb", ec) && !fs::is_regular_file(folder / "main.mrb", ec)) {
    error = folder.string() + " has no main.rb or main.mrb";
    return false;
  }
  return true;
}

bool
read_bytes(const fs::path &path, std::vector<uint8_t> &bytes)
{
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Reading to the end sets eof and fail but not bad, so only bad counts as a failure.
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}
