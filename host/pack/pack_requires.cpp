#include "host/pack/pack_requires.h"

#include "host/start/framework_feature.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

// A file of the folder for `name` in `base`: the name as given, or with .rb or .mrb added.
static bool
found_in(const fs::path &folder, const fs::path &base, const std::string &name)
{
  std::error_code ec;
  fs::path root = fs::weakly_canonical(folder, ec);
  for (const char *suffix : { "", ".rb", ".mrb" }) {
    fs::path candidate = fs::weakly_canonical(base / (name + suffix), ec);
    if (ec || !fs::is_regular_file(candidate, ec)) continue;
    // Inside the folder only: a file beside it is not packed
    auto relative = candidate.lexically_relative(root);
    if (!relative.empty() && *relative.begin() != "..") return true;
  }
  return false;
}

// Where a required name is looked for, as require does at run time: a built-in library, an
// absolute path (on the player's disk: not checked), ./ and ../ from the game's folder,
// anything else beside the requiring file.
static bool
resolves(const fs::path &folder, const fs::path &file, const std::string &kind, const std::string &name)
{
  if (kind == "require_relative") return found_in(folder, file.parent_path(), name);
  if (name == FRAMEWORK_FEATURE || name.empty() || name[0] == '/') return true;
  if (name.rfind("./", 0) == 0 || name.rfind("../", 0) == 0) return found_in(folder, folder, name);
  return found_in(folder, file.parent_path(), name);
}

bool
pack_requires_resolve(const char *folder_arg)
{
  fs::path folder(folder_arg);
  // A whole-line require of a literal name; a conditional one (`require "x" if ...`,
  // `rescue`) is left to run time.
  static const std::regex REQUIRE(R"(^\s*(require_relative|require)\s*\(?\s*(["'])([^"'#\\]*)\2\s*\)?\s*(#.*)?$)");
  bool ok = true;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::string leaf = it->path().filename().string();
    if (!leaf.empty() && leaf[0] == '.') {
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (it->path().extension() != ".rb" || !it->is_regular_file(ec)) continue;
    std::ifstream in(it->path());
    std::string line;
    bool in_comment_block = false;
    for (int number = 1; std::getline(in, line); number++) {
      if (line.rfind("=begin", 0) == 0) in_comment_block = true;
      if (in_comment_block) {
        if (line.rfind("=end", 0) == 0) in_comment_block = false;
        continue;
      }
      std::smatch match;
      if (!std::regex_match(line, match, REQUIRE)) continue;
      if (resolves(folder, it->path(), match[1], match[3])) continue;
      fprintf(stderr, "zandor pack: %s:%d: %s \"%s\" finds no file in the folder%s\n",
              it->path().string().c_str(), number, match[1].str().c_str(), match[3].str().c_str(),
              match[1] == "require" ? " (nor a built-in library)" : "");
      ok = false;
    }
  }
  return ok;
}
