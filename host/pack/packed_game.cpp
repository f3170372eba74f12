#include "host/pack/packed_game.h"

#include "host/start/framework_feature.h"
#include "host/pack/pack_slot.h"
#include "host/start/own_executable.h"
#include "host/start/startup.h"
#include "script/loader.h"
#include "stdlib/stdlib.h"
#include "engine_host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>
#include <zlib.h>

#include <mruby.h>

static const char MAIN_SCRIPT[] = "main.mrb";

// The archive lives as long as the process: PhysFS reads it in place.
static std::vector<unsigned char> archive;

static int
damaged(const char *why)
{
  fprintf(stderr, "zandor: this packed game is damaged: %s; pack it again\n", why);
  return 1;
}

// Reads the archive the slot describes from the executable file and checks it whole.
static int
read_archive(const PackSlot &slot)
{
  FILE *file = open_own_executable();
  if (file == nullptr) return damaged("its executable cannot be read");
  bool ok = fseek(file, 0, SEEK_END) == 0;
  long length = ok ? ftell(file) : -1;
  if (slot.size == 0) {
    fclose(file);
    return damaged("its slot describes no game data");
  }
  if (length < 0 || slot.offset > (uint64_t)length || slot.size > (uint64_t)length - slot.offset) {
    fclose(file);
    return damaged("the file is truncated (its game data is missing or cut short)");
  }
  archive.resize(slot.size);
  ok = fseek(file, (long)slot.offset, SEEK_SET) == 0 && fread(archive.data(), 1, archive.size(), file) == archive.size();
  fclose(file);
  if (!ok) return damaged("its game data cannot be read");
  if ((uint32_t)crc32(0L, archive.data(), (uInt)archive.size()) != slot.crc) {
    return damaged("its game data does not match its checksum");
  }
  return 0;
}

// Every compiled script in the archive is checked before the game starts: the interpreter trusts
// bytecode. Scripts are run from the archive by require and load.
static std::string
unsound_script(const std::string &directory)
{
  std::string why;
  size_t length = 0;
  char *names = LoadArchiveFolderNames(directory.empty() ? "." : directory.c_str(), &length);
  for (size_t at = 0; names != nullptr && at < length && why.empty(); at += strlen(names + at) + 1) {
    std::string path = directory.empty() ? std::string(names + at) : directory + "/" + (names + at);
    ArchiveEntryKind kind = GetArchiveEntry(path.c_str(), nullptr, 0, nullptr);
    if (kind == ARCHIVE_FOLDER) {
      why = unsound_script(path);
    } else if (kind == ARCHIVE_FILE && path.size() > 4 && path.compare(path.size() - 4, 4, ".mrb") == 0) {
      size_t size = 0;
      unsigned char *image = LoadArchiveFileData(path.c_str(), &size);
      if (image == nullptr) why = path + " cannot be read";
      else if (!bytecode_is_sound(image, size, why)) why = path + ": " + why;
      free(image);
    }
  }
  free(names);
  return why;
}

// Everything the game needs from the archive is read before the interpreter runs: from here on
// only plain locals live, so nothing is skipped when the interpreter unwinds.
static int
prepare(const char *argv0)
{
  PackSlot slot = read_pack_slot();
  if (int status = read_archive(slot)) return status;
  if (const char *refused = MountGameArchive(archive.data(), archive.size(), argv0)) return damaged(refused);
  if (GetArchiveEntry(MAIN_SCRIPT, nullptr, 0, nullptr) != ARCHIVE_FILE) return damaged("it has no main script");
  std::string why = unsound_script("");
  if (!why.empty()) return damaged(("a script is not sound: " + why).c_str());
  if (chdir(own_executable_directory().c_str()) != 0) {
    fprintf(stderr, "zandor: cannot change to the game's directory\n");
    return 1;
  }
  return 0;
}

int
run_packed_game(int argc, char **argv)
{
  if (!pack_slot_is_filled(read_pack_slot())) return -1;
  if (int status = prepare(argv[0])) return status;

  mrb_state *mrb = open_interpreter(argc, argv, 1);
  if (mrb == nullptr) {
    fputs("zandor: cannot create the interpreter\n", stderr);
    return 1;
  }
  provide_framework_feature(mrb);
  // From the archive, as require runs the game's other scripts
  load_script_file(mrb, MAIN_SCRIPT);
  return finish_script(mrb);
}
