// A packed game's archive for the interpreter's file functions: in a packed game, File.read,
// File.open for reading, File.exist?, File.file?, File.directory?, File.size, Dir.entries,
// Dir.exist? and so Dir.glob see the archive's files first and the disk's otherwise, as the
// asset loaders do (archive.rb); writes go to the disk. require and load look in the archive
// through require.cpp. Nothing here is registered when no archive is mounted.

#include "stdlib/stdlib.h"
#include "script/loader.h"
#include "stdlib/archive_rb.h"
#include "engine_host.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

#include <mruby/array.h>
#include <mruby/string.h>

// The one path argument of a GameArchive function, in `path`; answers it as a C string, or
// nullptr for anything the archive cannot hold (not a String, empty, absolute, a NUL byte).
static const char *
archive_argument(mrb_state *mrb, mrb_value *path)
{
  mrb_get_args(mrb, "o", path);
  if (!mrb_string_p(*path) || RSTRING_LEN(*path) == 0 || RSTRING_PTR(*path)[0] == '/') return nullptr;
  if (memchr(RSTRING_PTR(*path), '\0', RSTRING_LEN(*path)) != nullptr) return nullptr;
  return mrb_string_cstr(mrb, *path);
}

// The bytes of the file the one path argument names, from malloc (free them with free()), or
// nullptr when the archive has no such file.
static unsigned char *
archive_file_argument(mrb_state *mrb, mrb_value *path, size_t *size)
{
  const char *name = archive_argument(mrb, path);
  return name ? LoadArchiveFileData(name, size) : nullptr;
}

// GameArchive.entry(path): :file, :folder or nil.
static mrb_value
archive_entry(mrb_state *mrb, mrb_value self)
{
  mrb_value path;
  const char *name = archive_argument(mrb, &path);
  if (name == nullptr) return mrb_nil_value();
  switch (GetArchiveEntry(name, nullptr, 0, nullptr)) {
  case ARCHIVE_FILE: return mrb_symbol_value(mrb_intern_lit(mrb, "file"));
  case ARCHIVE_FOLDER: return mrb_symbol_value(mrb_intern_lit(mrb, "folder"));
  default: return mrb_nil_value();
  }
}

// GameArchive.size(path): a file's length in bytes, nil when the archive has no such file.
static mrb_value
archive_size(mrb_state *mrb, mrb_value self)
{
  mrb_value path;
  const char *name = archive_argument(mrb, &path);
  long long size = 0;
  if (name == nullptr || GetArchiveEntry(name, nullptr, 0, &size) != ARCHIVE_FILE) return mrb_nil_value();
  return mrb_int_value(mrb, (mrb_int)size);
}

// GameArchive.read(path): a file's bytes as a String, nil when the archive has no such file.
static mrb_value
archive_read(mrb_state *mrb, mrb_value self)
{
  mrb_value path;
  size_t size = 0;
  unsigned char *data = archive_file_argument(mrb, &path, &size);
  if (data == nullptr) return mrb_nil_value();
  mrb_value text = mrb_str_new(mrb, (const char *)data, (mrb_int)size);
  free(data);
  return text;
}

// GameArchive.descriptor(path): a file descriptor reading a copy of the file from its start
// (an anonymous file in memory), for File.open to wrap in an IO; nil when there is no such file.
static mrb_value
archive_descriptor(mrb_state *mrb, mrb_value self)
{
  mrb_value path;
  size_t size = 0;
  unsigned char *data = archive_file_argument(mrb, &path, &size);
  if (data == nullptr) return mrb_nil_value();
  int fd = memfd_create("zandor-archive-file", MFD_CLOEXEC);
  size_t written = 0;
  while (fd >= 0 && written < size) {
    ssize_t count = write(fd, data + written, size - written);
    if (count <= 0) break;
    written += (size_t)count;
  }
  int error = errno;
  free(data);
  if (fd < 0 || written < size || lseek(fd, 0, SEEK_SET) != 0) {
    if (fd >= 0) close(fd);
    raise_errno(mrb, fd < 0 ? error : EIO, path);
  }
  return mrb_int_value(mrb, fd);
}

// GameArchive.names(path): the names in an archive folder, nil when there is no such folder.
static mrb_value
archive_names(mrb_state *mrb, mrb_value self)
{
  mrb_value path;
  const char *name = archive_argument(mrb, &path);
  size_t length = 0;
  char *names = name ? LoadArchiveFolderNames(name, &length) : nullptr;
  if (names == nullptr) return mrb_nil_value();
  mrb_value joined = mrb_str_new(mrb, names, (mrb_int)length);
  free(names);
  return split_names(mrb, joined);
}

void
append_stdlib_archive(mrb_state *mrb)
{
  if (!IsArchiveMounted()) return;
  struct RClass *archive = mrb_define_module(mrb, "GameArchive");
  mrb_define_module_function(mrb, archive, "entry", archive_entry, MRB_ARGS_REQ(1));
  mrb_define_module_function(mrb, archive, "size", archive_size, MRB_ARGS_REQ(1));
  mrb_define_module_function(mrb, archive, "read", archive_read, MRB_ARGS_REQ(1));
  mrb_define_module_function(mrb, archive, "descriptor", archive_descriptor, MRB_ARGS_REQ(1));
  mrb_define_module_function(mrb, archive, "names", archive_names, MRB_ARGS_REQ(1));
  load_registration_text(mrb, archive_rb, "stdlib/archive.rb");
}
