/*
 * Builds a folder that plays the game in a browser. It checks the game folder, finds a complete
 * web runtime, checks requires and lists the files. Then it checks the output folder, copies the
 * four runtime files and writes game.data and game.json. Each output file goes through OutputFile,
 * written as a hidden ".NAME.part" renamed on Commit and removed by its destructor otherwise, so a
 * failure leaves no partial file. write_game compiles each .rb with one core interpreter and
 * appends the bytes in listing order. Each file's offset in game.data is the sum of the manifest
 * sizes before it, and steps stop at the first error, which pack_web prints.
 */
#include "host/pack/pack_web.h"

#include "host/pack/pack_files.h"
#include "host/pack/pack_requires.h"
#include "host/start/own_executable.h"
#include "script/loader.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include <mruby.h>

namespace fs = std::filesystem;

// The runtime's files, as scripts/build-web.sh leaves them in build-web/web/
static const char *const RUNTIME_FILES[] = { "index.html", "zandor-page.js", "zandor.js", "zandor.wasm" };

// Where the web runtime is: $ZANDOR_WEB_RUNTIME when set, else web-runtime/ beside this
// executable or the build of this source tree. Empty when none holds a complete runtime.
static fs::path
find_runtime(std::string &looked)
{
  std::vector<fs::path> places;
  std::error_code ec;
  // A set, non-empty variable replaces both defaults; an empty one counts as unset.
  if (const char *chosen = getenv("ZANDOR_WEB_RUNTIME"); chosen && chosen[0]) {
    places.emplace_back(chosen);
  } else {
    places.push_back(fs::path(own_executable_directory()) / "web-runtime");
    places.push_back(fs::path(ZANDOR_SOURCE_DIR) / "build-web" / "web");
  }
  for (const fs::path &place : places) {
    bool complete = true;
    // A place counts only when all four files are regular files; an error while checking counts as
    // missing.
    for (const char *file : RUNTIME_FILES) complete = complete && fs::is_regular_file(place / file, ec);
    if (complete) return place;
    // Collects each rejected place, comma-separated, for the error message.
    looked += (looked.empty() ? "" : ", ") + place.string();
  }
  return {};
}

// A JSON string: quotes, backslashes and control characters escaped; UTF-8 passes as it is
static std::string
json_string(const std::string &text)
{
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += (char)c;
    } else if (c < 0x20) {
      char escaped[8];
      snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += (char)c;
    }
  }
  return out + "\"";
}

// DIR may be a new name, an empty folder, or a folder holding an earlier web pack (its
// game.json and index.html): anything else is not ours to write into
static bool
output_usable(const fs::path &dir, std::string &error)
{
  std::error_code ec;
  // symlink_status does not follow a link named DIR, so such a link is refused below as not a
  // folder.
  fs::file_status status = fs::symlink_status(dir, ec);
  if (!fs::exists(status)) {
    if (fs::create_directories(dir, ec)) return true;
    error = "cannot create " + dir.string() + ": " + ec.message();
    return false;
  }
  if (!fs::is_directory(status)) {
    error = dir.string() + " exists and is not a folder";
    return false;
  }
  if (fs::is_empty(dir, ec)) return true;
  // An earlier pack is recognized by both files; its files are overwritten one by one and any
  // others are left.
  if (fs::is_regular_file(dir / "game.json", ec) && fs::is_regular_file(dir / "index.html", ec)) return true;
  error = dir.string() + " is a folder with other files in it: name a new or empty folder, or an earlier web pack";
  return false;
}

// Writes `name` in `dir` through a temporary beside it, renamed on completion
class OutputFile {
public:
  // The temporary sits in the same folder, so the rename stays within one filesystem.
  OutputFile(const fs::path &dir, const std::string &name) : final_(dir / name), temporary_(dir / ("." + name + ".part"))
  {
    // On failure file_ stays null, and Write and Commit then answer false.
    file_ = fopen(temporary_.c_str(), "wb");
  }
  ~OutputFile()
  {
    if (file_) fclose(file_);
    if (!committed_) unlink(temporary_.c_str());
  }
  bool Write(const void *data, size_t size) { return file_ && fwrite(data, 1, size, file_) == size; }
  bool Commit()
  {
    if (!file_) return false;
    bool ok = fclose(file_) == 0;
    file_ = nullptr;
    // Committed only when both the close and the rename succeed; otherwise the destructor removes
    // the temporary.
    committed_ = ok && rename(temporary_.c_str(), final_.c_str()) == 0;
    return committed_;
  }
  const fs::path &path() const { return final_; }

private:
  fs::path final_, temporary_;
  FILE *file_ = nullptr;
  bool committed_ = false;
};

static bool
copy_runtime(const fs::path &runtime, const fs::path &dir, std::string &error)
{
  for (const char *name : RUNTIME_FILES) {
    std::vector<uint8_t> bytes;
    // Opened before the read, so on a read failure the destructor removes the empty temporary.
    OutputFile out(dir, name);
    if (!read_bytes(runtime / name, bytes)) {
      error = "cannot read " + (runtime / name).string();
      return false;
    }
    if (!out.Write(bytes.data(), bytes.size()) || !out.Commit()) {
      error = "cannot write " + out.path().string() + ": " + strerror(errno);
      return false;
    }
  }
  return true;
}

// game.data and game.json: each .rb compiled to .mrb, every other file as it is
static bool
write_game(const std::vector<PackFile> &files, const fs::path &dir, uint64_t &total, std::string &error)
{
  // Created before the interpreter, so every early return removes game.data's temporary.
  OutputFile data(dir, "game.data");
  std::string manifest = "{\"files\":[";
  // One core interpreter state compiles every script.
  mrb_state *mrb = mrb_open_core(nullptr, nullptr);
  if (mrb == nullptr) {
    error = "cannot create the interpreter";
    return false;
  }
  bool ok = true;
  total = 0;
  for (const PackFile &file : files) {
    std::vector<uint8_t> bytes;
    if (!read_bytes(file.source, bytes)) {
      error = file.source.string() + ": cannot be read";
      ok = false;
      break;
    }
    std::string name = file.name;
    if (file.source.extension() == ".rb") {
      char message[512] = "";
      size_t size = 0;
      std::string shown = file.source.string();
      uint8_t *image = compile_to_bytecode(mrb, (const char *)bytes.data(), bytes.size(), shown.c_str(), &size,
                      message, sizeof message);
      if (image == nullptr) {
        error = message;
        ok = false;
        break;
      }
      bytes.assign(image, image + size);
      free(image);
      // The name's leaf equals the source's, so it too ends in ".rb": "lib/player.rb" becomes
      // "lib/player.mrb".
      name = name.substr(0, name.size() - 3) + ".mrb";
    }
    if (!data.Write(bytes.data(), bytes.size())) {
      error = "cannot write " + data.path().string() + ": " + strerror(errno);
      ok = false;
      break;
    }
    // A comma goes before every entry but the first.
    if (manifest.back() != '[') manifest += ',';
    // The size recorded is the length written, which for a script is the bytecode's length, not
    // PackFile.size.
    manifest += "{\"path\":" + json_string(name) + ",\"size\":" + std::to_string(bytes.size()) + "}";
    total += bytes.size();
  }
  mrb_close(mrb);
  if (!ok) return false;
  manifest += "]}\n";
  OutputFile json(dir, "game.json");
  // game.json is written only after game.data is committed.
  if (!data.Commit() || !json.Write(manifest.data(), manifest.size()) || !json.Commit()) {
    error = "cannot write the game into " + dir.string() + ": " + strerror(errno);
    return false;
  }
  return true;
}

int
pack_web(const char *folder_arg, const char *output_arg)
{
  fs::path folder(folder_arg), output(output_arg);
  std::string not_a_game;
  if (!is_game_folder(folder, not_a_game)) {
    fprintf(stderr, "zandor pack --web: %s\n", not_a_game.c_str());
    return 1;
  }
  std::string looked;
  const fs::path runtime = find_runtime(looked);
  if (runtime.empty()) {
    fprintf(stderr, "zandor pack --web: the web runtime is not built (looked in %s): "
            "build it with scripts/build-web.sh\n", looked.c_str());
    return 1;
  }
  // Requires are checked before anything is written to the output.
  if (!pack_requires_resolve(folder_arg)) return 1;

  std::string error;
  std::vector<PackFile> files;
  uint64_t total = 0;
  // Links are never followed for the web. The files are listed before output_usable, so nothing is
  // created when listing fails.
  if (!list_pack_files(folder, output, false, files, error) || !output_usable(output, error) ||
    !copy_runtime(runtime, output, error) || !write_game(files, output, total, error)) {
    fprintf(stderr, "zandor pack --web: %s\n", error.c_str());
    return 1;
  }
  printf("zandor pack --web: wrote %s (%llu bytes of game data in %zu files); try it with\n"
           "  python3 -m http.server -d %s  and open http://localhost:8000/\n",
           output_arg, (unsigned long long)total, files.size(), output_arg);
  return 0;
}
