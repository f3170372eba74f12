// Kernel methods for files dropped onto the window.

#include "bindings/binding.hpp"

static mrb_value
mrb_files_dropped(mrb_state *mrb, mrb_value self)
{
  return bool_result(IsFileDropped());
}

// Copies the dropped paths into new Strings, then has the library let go of its list.
static mrb_value
mrb_get_dropped_files(mrb_state *mrb, mrb_value self)
{
  int count = 0;
  char **paths = GetDroppedFiles(&count);

  mrb_value files = mrb_ary_new_capa(mrb, count);
  for (int i = 0; i < count; i++) {
    int arena = mrb_gc_arena_save(mrb);
    mrb_ary_push(mrb, files, mrb_str_new_cstr(mrb, paths[i]));
    mrb_gc_arena_restore(mrb, arena);
  }
  ClearDroppedFiles();
  return files;
}

void
append_core_files(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;

  mrb_define_method(mrb, k, "files_dropped?",    mrb_files_dropped,     MRB_ARGS_NONE());
  mrb_define_method(mrb, k, "get_dropped_files", mrb_get_dropped_files, MRB_ARGS_NONE());
}
