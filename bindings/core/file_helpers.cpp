// Kernel methods for files and paths: text files, existence, names, directory listings.
// Reading goes where the loaders read (a packed game's archive first).

#include "bindings/binding.hpp"

// The whole file as a String, or "" with a warning when it cannot be read. Text ends at the first
// NUL byte, as the library's text files do.
static mrb_value
mrb_load_file_text(mrb_state *mrb, mrb_value self)
{
  const char *file_name;
  mrb_get_args(mrb, "z", &file_name);

  char *text = LoadFileText(file_name);
  mrb_value result = string_result(mrb, text);    // only running out of memory raises here
  UnloadFileText((unsigned char *)text);
  return result;
}

// True when the whole text was written
static mrb_value
mrb_save_file_text(mrb_state *mrb, mrb_value self)
{
  const char *file_name, *text;
  mrb_get_args(mrb, "zz", &file_name, &text);

  return bool_result(SaveFileText(file_name, (char *)text));
}

static mrb_value
mrb_file_exists(mrb_state *mrb, mrb_value self)
{
  const char *file_name;
  mrb_get_args(mrb, "z", &file_name);

  return bool_result(FileExists(file_name));
}

static mrb_value
mrb_directory_exists(mrb_state *mrb, mrb_value self)
{
  const char *dir_path;
  mrb_get_args(mrb, "z", &dir_path);

  return bool_result(DirectoryExists(dir_path));
}

static mrb_value
mrb_get_file_extension(mrb_state *mrb, mrb_value self)
{
  const char *file_name;
  mrb_get_args(mrb, "z", &file_name);

  return string_result(mrb, GetFileExtension(file_name));
}

static mrb_value
mrb_get_file_name(mrb_state *mrb, mrb_value self)
{
  const char *file_path;
  mrb_get_args(mrb, "z", &file_path);

  return string_result(mrb, GetFileName(file_path));
}

static mrb_value
mrb_get_file_name_without_ext(mrb_state *mrb, mrb_value self)
{
  const char *file_path;
  mrb_get_args(mrb, "z", &file_path);

  return string_result(mrb, GetFileNameWithoutExt(file_path));
}

// The entry names as new Strings, then the library lets go of its list (as get_dropped_files)
static mrb_value
mrb_get_directory_files(mrb_state *mrb, mrb_value self)
{
  const char *dir_path;
  mrb_get_args(mrb, "z", &dir_path);

  int count = 0;
  char **names = GetDirectoryFiles(dir_path, &count);
  mrb_value files = mrb_ary_new_capa(mrb, count);
  for (int i = 0; i < count; i++) {
    int arena = mrb_gc_arena_save(mrb);
    mrb_ary_push(mrb, files, mrb_str_new_cstr(mrb, names[i]));
    mrb_gc_arena_restore(mrb, arena);
  }
  ClearDirectoryFiles();
  return files;
}

void
append_core_file_helpers(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "load_file_text",            mrb_load_file_text,            MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "save_file_text",            mrb_save_file_text,            MRB_ARGS_REQ(2));
  mrb_define_method(mrb, k, "file_exists?",              mrb_file_exists,               MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "directory_exists?",         mrb_directory_exists,          MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "get_file_extension",        mrb_get_file_extension,        MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "get_file_name",             mrb_get_file_name,             MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "get_file_name_without_ext", mrb_get_file_name_without_ext, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, k, "get_directory_files",       mrb_get_directory_files,       MRB_ARGS_REQ(1));
}
