#include "host/pack/pack.h"

#include "host/pack/pack_files.h"
#include "host/pack/pack_output.h"
#include "host/pack/pack_requires.h"
#include "host/pack/pack_slot.h"
#include "host/pack/zip_writer.h"
#include "host/start/own_executable.h"
#include "script/loader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <ctime>
#include <unistd.h>

#include <mruby.h>

namespace fs = std::filesystem;

// Kinds of file that are compressed already: stored as they are, as deflating them again
// would cost time and gain nothing.
static bool
compressed_already(const fs::path &file)
{
  static const char *const KINDS[] = { ".png", ".jpg", ".jpeg", ".gif", ".ogg", ".mp3", ".flac", ".opus",
                                       ".webp", ".zip", ".gz", ".xz", ".bz2", ".zst", ".7z" };
  std::string extension = file.extension().string();
  for (char &c : extension) c = (char)tolower((unsigned char)c);
  for (const char *kind : KINDS) {
    if (extension == kind) return true;
  }
  return false;
}

static std::string
archive_name(const PackFile &file)
{
  if (file.source.extension() != ".rb") return file.name;
  return file.name.substr(0, file.name.size() - 3) + ".mrb";
}

// Two files packed under one name ("player.rb" compiled beside a "player.mrb") would make a
// game that refuses to start: refused here instead.
static bool
names_unique(const std::vector<PackFile> &files, std::string &error)
{
  std::vector<std::pair<std::string, const PackFile *>> names;
  for (const PackFile &file : files) names.emplace_back(archive_name(file), &file);
  std::sort(names.begin(), names.end());
  for (size_t i = 1; i < names.size(); i++) {
    if (names[i].first == names[i - 1].first) {
      error = names[i - 1].second->source.string() + " and " + names[i].second->source.string() +
              " would both be " + names[i].first + " in the pack: keep one";
      return false;
    }
  }
  return true;
}

// Copies this executable to `out`, answering its length and where its slot (after the single
// marker) lies, in chunks so that only one chunk is in memory.
static bool
copy_runner(FILE *out, uint64_t &runner_size, uint64_t &slot_at, std::string &error)
{
  FILE *in = open_own_executable();
  if (in == nullptr) {
    error = "cannot read this program's own executable";
    return false;
  }
  size_t marker_size = 0;
  const uint8_t *marker = pack_slot_marker(marker_size);
  const size_t CHUNK = 1 << 20;
  std::vector<uint8_t> buffer(marker_size - 1 + CHUNK);
  size_t kept = 0;           // the end of the previous chunk, where a marker may start
  uint64_t offset = 0;       // where buffer[0] lies in the executable
  int markers = 0;
  bool ok = true;
  for (;;) {
    size_t got = fread(buffer.data() + kept, 1, CHUNK, in);
    if (got == 0) break;
    if (fwrite(buffer.data() + kept, 1, got, out) != got) {
      error = std::string("cannot write the game: ") + strerror(errno);
      ok = false;
      break;
    }
    auto end = buffer.begin() + (std::ptrdiff_t)(kept + got);
    for (auto at = buffer.begin(); (at = std::search(at, end, marker, marker + marker_size)) != end; ++at) {
      markers++;
      slot_at = offset + (uint64_t)(at - buffer.begin()) + marker_size;
    }
    size_t keep = std::min(kept + got, marker_size - 1);
    memmove(buffer.data(), &*(end - (std::ptrdiff_t)keep), keep);
    offset += kept + got - keep;
    kept = keep;
  }
  if (ok && ferror(in)) {
    error = "cannot read this program's own executable";
    ok = false;
  }
  fclose(in);
  runner_size = offset + kept;
  if (ok && markers != 1) {
    error = "this executable has no single place for the game's archive";
    ok = false;
  }
  return ok;
}

// Tells how far a long pack has come, on standard error: from one second in, on one line that
// changes on a terminal, a line every few seconds otherwise.
class PackProgress {
public:
  explicit PackProgress(uint64_t total) : total_(total), start_(now()), shown_(start_), terminal_(isatty(2)) {}
  ~PackProgress()
  {
    if (started_ && terminal_) fputc('\n', stderr);
  }
  void Update(uint64_t done)
  {
    double at = now();
    if (at - start_ < 1.0 || at - shown_ < (terminal_ ? 0.2 : 3.0)) return;
    shown_ = at;
    started_ = true;
    unsigned percent = total_ ? (unsigned)(done * 100 / total_) : 100;
    fprintf(stderr, "%szandor pack: %u%% (%llu of %llu MB)%s", terminal_ ? "\r" : "", percent,
            (unsigned long long)(done >> 20), (unsigned long long)(total_ >> 20), terminal_ ? "" : "\n");
  }

private:
  static double now(void)
  {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + t.tv_nsec * 1e-9;
  }
  uint64_t total_;
  double start_, shown_;
  bool terminal_, started_ = false;
};

// The archive's entries, one at a time: each .rb file compiled to .mrb, every other file as
// it is (deflated unless compressed already).
static bool
write_archive(const std::vector<PackFile> &files, ZipWriter &zip, std::string &error)
{
  uint64_t total = 0;
  for (const PackFile &file : files) total += file.size;
  PackProgress progress(total);
  zip.on_progress = [&progress](uint64_t done) { progress.Update(done); };

  mrb_state *mrb = mrb_open_core(nullptr, nullptr);
  if (mrb == nullptr) {
    error = "cannot create the interpreter";
    return false;
  }
  bool ok = true;
  for (const PackFile &file : files) {
    if (file.source.extension() == ".rb") {
      std::vector<uint8_t> source;
      if (!read_bytes(file.source, source)) {
        error = file.source.string() + ": cannot be read";
        ok = false;
        break;
      }
      char message[512] = "";
      size_t size = 0;
      std::string shown = file.source.string();
      uint8_t *image = compile_to_bytecode(mrb, (const char *)source.data(), source.size(), shown.c_str(),
                                             &size, message, sizeof message);
      if (image == nullptr) {
        error = message;
        ok = false;
        break;
      }
      ok = zip.AddBytes(archive_name(file), image, size, true);
      free(image);
    } else {
      ok = zip.AddFile(file.name, file.source, !compressed_already(file.source));
    }
    if (!ok) break;
  }
  mrb_close(mrb);
  if (ok) ok = zip.Finish();
  if (!ok && error.empty()) error = zip.error();
  return ok;
}

int
pack_game(const char *folder_arg, const char *output_arg, bool follow_links)
{
  fs::path folder(folder_arg), output(output_arg);
  std::string not_a_game;
  if (!is_game_folder(folder, not_a_game)) {
    fprintf(stderr, "zandor pack: %s\n", not_a_game.c_str());
    return 1;
  }
  if (!pack_requires_resolve(folder_arg)) return 1;

  std::string error;
  std::vector<PackFile> files;
  if (!list_pack_files(folder, output, follow_links, files, error) || !names_unique(files, error)) {
    fprintf(stderr, "zandor pack: %s\n", error.c_str());
    return 1;
  }

  // The game goes beside the target, its slot filled in once the archive is written.
  PackOutput out;
  uint64_t runner_size = 0, slot_at = 0;
  if (!out.Open(output_arg, error) || !copy_runner(out.file(), runner_size, slot_at, error)) {
    fprintf(stderr, "zandor pack: %s\n", error.c_str());
    return 1;
  }
  ZipWriter zip(out.file());
  if (!write_archive(files, zip, error)) {
    fprintf(stderr, "zandor pack: %s\n", error.c_str());
    return 1;
  }
  uint8_t slot[PACK_SLOT_BYTES];
  encode_pack_slot(PackSlot{ runner_size, zip.size(), zip.crc() }, slot);
  if (fseeko(out.file(), (off_t)slot_at, SEEK_SET) != 0 || fwrite(slot, 1, sizeof slot, out.file()) != sizeof slot) {
    fprintf(stderr, "zandor pack: cannot write the game: %s\n", strerror(errno));
    return 1;
  }
  if (!out.Commit(error)) {
    fprintf(stderr, "zandor pack: %s\n", error.c_str());
    return 1;
  }
  printf("zandor pack: wrote %s (%llu bytes of game data)\n", output_arg, (unsigned long long)zip.size());
  return 0;
}
