// Dir: folders on disk. The C half lists, creates, removes and changes folders and reads an
// open folder; the Ruby half (dir.rb) adds the block forms, children and glob. Failures raise
// Errno::* with the C library's text and the path.

#include "stdlib/stdlib.h"
#include "script/loader.h"
#include "stdlib/dir_rb.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mruby/error.h>
#include <mruby/array.h>
#include <mruby/class.h>
#include <mruby/data.h>
#include <mruby/string.h>
#include <mruby/variable.h>

//----------------------------------------------------------------------------------
// An open folder
//----------------------------------------------------------------------------------

namespace {

struct DirHandle {
  DIR *dir;
};

} // namespace

static void
free_dir_handle(mrb_state *mrb, void *pointer)
{
  DirHandle *handle = (DirHandle *)pointer;
  if (handle == nullptr) return;
  if (handle->dir != nullptr) closedir(handle->dir);
  mrb_free(mrb, handle);
}

static const struct mrb_data_type DirHandle_type = {"Dir", free_dir_handle};

// A path argument: a String without NUL bytes, as a C string.
static const char *
path_text(mrb_state *mrb, mrb_value path)
{
  if (!mrb_string_p(path)) mrb_raisef(mrb, E_TYPE_ERROR, "no implicit conversion of %T into String", path);
  return mrb_string_cstr(mrb, path);
}

// Dir.new(path): opens the folder for reading.
static mrb_value
dir_initialize(mrb_state *mrb, mrb_value self)
{
  mrb_value path;
  mrb_get_args(mrb, "o", &path);
  const char *name = path_text(mrb, path);

  DirHandle *old = (DirHandle *)DATA_PTR(self);
  if (old != nullptr) free_dir_handle(mrb, old);
  mrb_data_init(self, nullptr, &DirHandle_type);
  DirHandle *handle = (DirHandle *)mrb_malloc(mrb, sizeof(DirHandle));
  handle->dir = nullptr;
  mrb_data_init(self, handle, &DirHandle_type);
  mrb_iv_set(mrb, self, mrb_intern_lit(mrb, "@path"), mrb_str_dup(mrb, path));

  handle->dir = opendir(name);
  if (handle->dir == nullptr) raise_errno(mrb, errno, path);
  return self;
}

static DirHandle *
open_handle(mrb_state *mrb, mrb_value self)
{
  DirHandle *handle = (DirHandle *)mrb_data_get_ptr(mrb, self, &DirHandle_type);
  if (handle == nullptr || handle->dir == nullptr) mrb_raise(mrb, mrb_class_get(mrb, "IOError"), "closed directory");
  return handle;
}

// Dir#read: the next name (".", ".." included), nil at the end.
static mrb_value
dir_read(mrb_state *mrb, mrb_value self)
{
  DirHandle *handle = open_handle(mrb, self);
  errno = 0;
  struct dirent *entry = readdir(handle->dir);
  if (entry == nullptr) {
    if (errno != 0) raise_errno(mrb, errno, mrb_iv_get(mrb, self, mrb_intern_lit(mrb, "@path")));
    return mrb_nil_value();
  }
  return mrb_str_new_cstr(mrb, entry->d_name);
}

// Dir#close: closing a closed folder does nothing.
static mrb_value
dir_close(mrb_state *mrb, mrb_value self)
{
  DirHandle *handle = (DirHandle *)mrb_data_get_ptr(mrb, self, &DirHandle_type);
  if (handle != nullptr && handle->dir != nullptr) {
    closedir(handle->dir);
    handle->dir = nullptr;
  }
  return mrb_nil_value();
}

//----------------------------------------------------------------------------------
// Folder operations
//----------------------------------------------------------------------------------

// Dir.entries(path): every name in the folder, "." and ".." included, in the folder's order.
static mrb_value
dir_entries(mrb_state *mrb, mrb_value self)
{
  mrb_value path;
  mrb_get_args(mrb, "o", &path);
  DIR *dir = opendir(path_text(mrb, path));
  if (dir == nullptr) raise_errno(mrb, errno, path);

  // Names are collected into a plain buffer first: no interpreter call while the folder is open.
  char *buffer = nullptr;
  size_t used = 0, capacity = 0;
  int error = 0;
  for (;;) {
    errno = 0;
    struct dirent *entry = readdir(dir);
    if (entry == nullptr) { error = errno; break; }
    size_t length = strlen(entry->d_name) + 1;
    if (used + length > capacity) {
      size_t grown = capacity ? capacity * 2 : 4096;
      while (grown < used + length) grown *= 2;
      char *bigger = (char *)realloc(buffer, grown);
      if (bigger == nullptr) { error = ENOMEM; break; }
      buffer = bigger;
      capacity = grown;
    }
    memcpy(buffer + used, entry->d_name, length);
    used += length;
  }
  closedir(dir);
  if (error != 0) {
    free(buffer);
    raise_errno(mrb, error, path);
  }
  // Copy the names into a String owned by the interpreter, then free the plain buffer.
  mrb_value text = mrb_str_new(mrb, buffer, used);
  free(buffer);
  return split_names(mrb, text);
}

mrb_value
split_names(mrb_state *mrb, mrb_value joined)
{
  mrb_value names = mrb_ary_new(mrb);
  int arena = mrb_gc_arena_save(mrb);
  for (mrb_int at = 0; at < RSTRING_LEN(joined);) {
    const char *start = RSTRING_PTR(joined) + at;
    mrb_int size = (mrb_int)strnlen(start, (size_t)(RSTRING_LEN(joined) - at));
    mrb_ary_push(mrb, names, mrb_str_new(mrb, start, size));
    mrb_gc_arena_restore(mrb, arena);
    at += size + 1;
  }
  return names;
}

static mrb_value
dir_exist(mrb_state *mrb, mrb_value self)
{
  mrb_value path;
  mrb_get_args(mrb, "o", &path);
  struct stat info;
  return mrb_bool_value(stat(path_text(mrb, path), &info) == 0 && S_ISDIR(info.st_mode));
}

static mrb_value
dir_pwd(mrb_state *mrb, mrb_value self)
{
  char folder[PATH_MAX];
  if (getcwd(folder, sizeof folder) == nullptr) raise_errno(mrb, errno, mrb_str_new_lit(mrb, "getcwd"));
  return mrb_str_new_cstr(mrb, folder);
}

namespace {

struct BlockCall {
  mrb_value block;
  mrb_value argument;
};

} // namespace

static mrb_value
call_block(mrb_state *mrb, void *data)
{
  BlockCall *call = (BlockCall *)data;
  return mrb_yield(mrb, call->block, call->argument);
}

// Dir.chdir(path = HOME): changes the working directory. With a block: changes, yields the
// path, and changes back afterwards, also when the block raises; answers the block's value.
static mrb_value
dir_chdir(mrb_state *mrb, mrb_value self)
{
  mrb_value path = mrb_nil_value(), block = mrb_nil_value();
  mrb_get_args(mrb, "|o&", &path, &block);
  if (mrb_nil_p(path)) {
    const char *home = getenv("HOME");
    if (home == nullptr) mrb_raise(mrb, E_ARGUMENT_ERROR, "HOME is not set");
    path = mrb_str_new_cstr(mrb, home);
  }
  const char *target = path_text(mrb, path);

  char previous[PATH_MAX];
  if (!mrb_nil_p(block) && getcwd(previous, sizeof previous) == nullptr) {
    raise_errno(mrb, errno, mrb_str_new_lit(mrb, "getcwd"));
  }
  if (chdir(target) != 0) raise_errno(mrb, errno, path);
  if (mrb_nil_p(block)) return mrb_int_value(mrb, 0);

  BlockCall call = {block, path};
  mrb_bool failed = FALSE;
  mrb_value result = mrb_protect_error(mrb, call_block, &call, &failed);
  int back = chdir(previous);
  int error = errno;
  if (failed) mrb_exc_raise(mrb, result);
  if (back != 0) raise_errno(mrb, error, mrb_str_new_cstr(mrb, previous));
  return result;
}

// Dir.mkdir(path, mode = 0777): answers 0.
static mrb_value
dir_mkdir(mrb_state *mrb, mrb_value self)
{
  mrb_value path;
  mrb_int mode = 0777;
  mrb_get_args(mrb, "o|i", &path, &mode);
  if (mkdir(path_text(mrb, path), (mode_t)mode) != 0) raise_errno(mrb, errno, path);
  return mrb_int_value(mrb, 0);
}

// Dir.rmdir(path) (also delete, unlink): removes an empty folder; answers 0.
static mrb_value
dir_rmdir(mrb_state *mrb, mrb_value self)
{
  mrb_value path;
  mrb_get_args(mrb, "o", &path);
  if (rmdir(path_text(mrb, path)) != 0) raise_errno(mrb, errno, path);
  return mrb_int_value(mrb, 0);
}

void
append_stdlib_dir(mrb_state *mrb)
{
  struct RClass *dir = mrb_define_class(mrb, "Dir", mrb->object_class);
  MRB_SET_INSTANCE_TT(dir, MRB_TT_DATA);
  mrb_include_module(mrb, dir, mrb_module_get(mrb, "Enumerable"));
  mrb_define_method(mrb, dir, "initialize", dir_initialize, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, dir, "read", dir_read, MRB_ARGS_NONE());
  mrb_define_method(mrb, dir, "close", dir_close, MRB_ARGS_NONE());

  mrb_define_class_method(mrb, dir, "entries", dir_entries, MRB_ARGS_REQ(1));
  mrb_define_class_method(mrb, dir, "exist?", dir_exist, MRB_ARGS_REQ(1));
  mrb_define_class_method(mrb, dir, "pwd", dir_pwd, MRB_ARGS_NONE());
  mrb_define_class_method(mrb, dir, "getwd", dir_pwd, MRB_ARGS_NONE());
  mrb_define_class_method(mrb, dir, "chdir", dir_chdir, MRB_ARGS_OPT(1) | MRB_ARGS_BLOCK());
  mrb_define_class_method(mrb, dir, "mkdir", dir_mkdir, MRB_ARGS_ARG(1, 1));
  mrb_define_class_method(mrb, dir, "rmdir", dir_rmdir, MRB_ARGS_REQ(1));
  mrb_define_class_method(mrb, dir, "delete", dir_rmdir, MRB_ARGS_REQ(1));
  mrb_define_class_method(mrb, dir, "unlink", dir_rmdir, MRB_ARGS_REQ(1));
  load_registration_text(mrb, dir_rb, "stdlib/dir.rb");
}
