// require, require_relative, load, __dir__, $LOAD_PATH ($:) and $LOADED_FEATURES ($"), and the
// one function that runs a script file, source or bytecode.
//
// In a packed game the archive is searched first: a file found there is known by its relative
// name in the archive ("lib/player.mrb"), a file on disk always by its absolute path.
//
// The interpreter's bookkeeping lives in hidden instance variables of Kernel (names without
// "@", so scripts cannot see them): every file run, the name each file was compiled under,
// the stack of files being loaded and the compiled-in features.

#include "stdlib/stdlib.h"
#include "script/loader.h"
#include "engine_host.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <mruby/array.h>
#include <mruby/class.h>
#include <mruby/debug.h>
#include <mruby/error.h>
#include <mruby/hash.h>
#include <mruby/irep.h>
#include <mruby/proc.h>
#include <mruby/string.h>
#include <mruby/variable.h>

// Nested loads run one inside the other on the C stack, so their depth is bounded: a file that
// loads itself, or two that load each other, end with SystemStackError naming the chain. 200
// levels (two interpreter frames each) stay clear of the interpreter's own limit of 512 frames
// for calls from C, which would otherwise end the chain first with a bare "stack level too deep". Each
// level costs a few KB of C stack: the functions that need path buffers are kept out of line
// (NOINLINE), so that no buffer stays on the stack while the file they found runs.
static const mrb_int MAX_LOAD_DEPTH = 200;
#define NOINLINE __attribute__((noinline))

//----------------------------------------------------------------------------------
// Hidden state
//----------------------------------------------------------------------------------

static mrb_value
hidden_state(mrb_state *mrb, const char *name, bool hash)
{
  mrb_value kernel = mrb_obj_value(mrb->kernel_module);
  mrb_sym key = mrb_intern_cstr(mrb, name);
  mrb_value value = mrb_iv_get(mrb, kernel, key);
  if (mrb_nil_p(value)) {
    value = hash ? mrb_hash_new(mrb) : mrb_ary_new(mrb);
    mrb_iv_set(mrb, kernel, key, value);
  }
  return value;
}

static mrb_value run_files(mrb_state *mrb)    { return hidden_state(mrb, "run_files", false); }
static mrb_value loading_files(mrb_state *mrb) { return hidden_state(mrb, "loading_files", false); }
static mrb_value compiled_names(mrb_state *mrb) { return hidden_state(mrb, "compiled_names", true); }
static mrb_value builtin_features(mrb_state *mrb) { return hidden_state(mrb, "builtin_features", true); }

// A global Array (creating it when a script replaced it with something else) shared by two names.
static mrb_value
global_array(mrb_state *mrb, const char *name, const char *alias)
{
  mrb_value value = mrb_gv_get(mrb, mrb_intern_cstr(mrb, name));
  if (mrb_array_p(value)) return value;
  value = mrb_gv_get(mrb, mrb_intern_cstr(mrb, alias));
  if (!mrb_array_p(value)) value = mrb_ary_new(mrb);
  mrb_gv_set(mrb, mrb_intern_cstr(mrb, name), value);
  mrb_gv_set(mrb, mrb_intern_cstr(mrb, alias), value);
  return value;
}

static mrb_value load_path(mrb_state *mrb) { return global_array(mrb, "$LOAD_PATH", "$:"); }
static mrb_value loaded_features(mrb_state *mrb) { return global_array(mrb, "$LOADED_FEATURES", "$\""); }

static mrb_int
index_of(mrb_value array, const char *text)
{
  for (mrb_int i = 0; i < RARRAY_LEN(array); i++) {
    mrb_value entry = mrb_ary_entry(array, i);
    if (mrb_string_p(entry) && (size_t)RSTRING_LEN(entry) == strlen(text) &&
        memcmp(RSTRING_PTR(entry), text, RSTRING_LEN(entry)) == 0) {
      return i;
    }
  }
  return -1;
}

static void
remove_entry(mrb_state *mrb, mrb_value array, const char *text)
{
  mrb_int i = index_of(array, text);
  if (i < 0) return;
  mrb_value rest = mrb_ary_new(mrb);
  for (mrb_int j = 0; j < RARRAY_LEN(array); j++) {
    if (j != i) mrb_ary_push(mrb, rest, mrb_ary_entry(array, j));
  }
  mrb_ary_replace(mrb, array, rest);
}

//----------------------------------------------------------------------------------
// Paths
//----------------------------------------------------------------------------------

static bool
ends_with(const char *text, const char *suffix)
{
  size_t n = strlen(text), m = strlen(suffix);
  return n >= m && strcmp(text + n - m, suffix) == 0;
}

static bool
is_regular_file(const char *path)
{
  struct stat info;
  return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

// `folder`/`name``suffix` (just `name``suffix` when folder is empty or name absolute): in `found`
// the archive's name for it when a packed game's archive holds it, else its absolute path when
// it is a regular file on disk.
static bool
try_file(const char *folder, const char *name, const char *suffix, char *found)
{
  char candidate[PATH_MAX];
  int length = (folder[0] == '\0' || name[0] == '/')
    ? snprintf(candidate, sizeof candidate, "%s%s", name, suffix)
    : snprintf(candidate, sizeof candidate, "%s/%s%s", folder, name, suffix);
  if (length < 0 || (size_t)length >= sizeof candidate) return false;
  if (candidate[0] != '/' && GetArchiveEntry(candidate, found, PATH_MAX, nullptr) == ARCHIVE_FILE) return true;
  return is_regular_file(candidate) && realpath(candidate, found) != nullptr;
}

// A feature in one folder: `name` as given when it names its extension, otherwise name.rb,
// then name.mrb, then the bare name (bytecode is recognised by its header, not its name).
static bool
find_feature(const char *folder, const char *name, char *found)
{
  if (ends_with(name, ".rb") || ends_with(name, ".mrb")) return try_file(folder, name, "", found);
  return try_file(folder, name, ".rb", found) || try_file(folder, name, ".mrb", found) ||
         try_file(folder, name, "", found);
}

static bool
is_explicitly_relative(const char *name)
{
  return strncmp(name, "./", 2) == 0 || strncmp(name, "../", 3) == 0;
}

// Copies `value` into `out` (PATH_MAX bytes) when it is a String short enough to be a path.
static bool
copy_path(mrb_value value, char *out)
{
  if (!mrb_string_p(value) || RSTRING_LEN(value) >= PATH_MAX) return false;
  if (memchr(RSTRING_PTR(value), '\0', RSTRING_LEN(value)) != nullptr) return false;
  memcpy(out, RSTRING_PTR(value), RSTRING_LEN(value));
  out[RSTRING_LEN(value)] = '\0';
  return true;
}

// The absolute path of the file whose code called the current method: the nearest Ruby frame's
// file, as it was compiled; else (bytecode without debug information) the file being loaded.
static bool
calling_file(mrb_state *mrb, char *out)
{
  struct mrb_context *context = mrb->c;
  for (mrb_callinfo *ci = context->ci - 1; context->cibase && ci >= context->cibase; ci--) {
    const struct RProc *proc = ci->proc;
    if (proc == nullptr || MRB_PROC_CFUNC_P(proc) || proc->body.irep == nullptr || ci->pc == nullptr) {
      continue;
    }
    const mrb_irep *irep = proc->body.irep;
    ptrdiff_t offset = ci->pc - irep->iseq;
    const char *name = mrb_debug_get_filename(mrb, irep, (uint32_t)(offset > 0 ? offset - 1 : 0));
    if (name != nullptr) {
      mrb_value absolute = mrb_hash_get(mrb, compiled_names(mrb), mrb_str_new_cstr(mrb, name));
      if (copy_path(absolute, out)) return true;
    }
    break;
  }
  mrb_value loading = loading_files(mrb);
  return RARRAY_LEN(loading) > 0 && copy_path(mrb_ary_entry(loading, -1), out);
}

// The folder of the calling file ("." for a file at the top of a packed game's archive); false
// when the code came from no file.
static bool
calling_folder(mrb_state *mrb, char *out)
{
  if (calling_file(mrb, out)) {
    char *slash = strrchr(out, '/');
    if (slash == out) slash[1] = '\0';
    else if (slash != nullptr) *slash = '\0';
    else strcpy(out, ".");
    return true;
  }
  return false;
}

//----------------------------------------------------------------------------------
// Errors
//----------------------------------------------------------------------------------

static struct RClass *
load_error_class(mrb_state *mrb)
{
  return mrb_class_get(mrb, "LoadError");
}

static mrb_noreturn void
raise_unreadable(mrb_state *mrb, const char *path, int error)
{
  mrb_raisef(mrb, load_error_class(mrb), "cannot load such file -- %s (%s)", path, strerror(error));
}

//----------------------------------------------------------------------------------
// Running a file
//----------------------------------------------------------------------------------

// The whole file as a String: from a packed game's archive for a relative name (the archive's
// name for the file), from the disk for an absolute path (regular files only).
static mrb_value
read_script(mrb_state *mrb, const char *path)
{
  if (path[0] != '/') {
    size_t size = 0;
    unsigned char *data = LoadArchiveFileData(path, &size);
    if (data == nullptr) raise_unreadable(mrb, path, ENOENT);
    mrb_value contents = mrb_str_new(mrb, (const char *)data, (mrb_int)size);
    free(data);
    return contents;
  }
  struct stat info;
  if (stat(path, &info) != 0) raise_unreadable(mrb, path, errno);
  if (!S_ISREG(info.st_mode)) raise_unreadable(mrb, path, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
  if (info.st_size > (off_t)MRB_INT_MAX / 2) raise_unreadable(mrb, path, EFBIG);

  mrb_value contents = mrb_str_new(mrb, nullptr, (size_t)info.st_size);
  FILE *file = fopen(path, "rb");
  if (file == nullptr) raise_unreadable(mrb, path, errno);
  size_t count = fread(RSTRING_PTR(contents), 1, (size_t)info.st_size, file);
  int error = ferror(file) ? errno : 0;
  fclose(file);
  if (error != 0) raise_unreadable(mrb, path, error);
  return mrb_str_resize(mrb, contents, (mrb_int)count);
}

namespace {

struct ScriptRun {
  const char *path;     // the file to read, or nullptr for `image`
  const char *name;     // compiled under this name
  const char *image;    // a compiled-in bytecode image
  size_t image_size;
  bool pushed;          // the file is on the loading stack
  bool started;         // its code has started to run
};

} // namespace

// The name a file to run is known by: the archive's name for it when a packed game's archive
// holds it, else its absolute path with every link resolved.
static NOINLINE mrb_value
absolute_path(mrb_state *mrb, const char *path)
{
  char absolute[PATH_MAX];
  if (path[0] != '/' && GetArchiveEntry(path, absolute, sizeof absolute, nullptr) == ARCHIVE_FILE) {
    return mrb_str_new_cstr(mrb, absolute);
  }
  if (realpath(path, absolute) == nullptr) raise_unreadable(mrb, path, errno);
  return mrb_str_new_cstr(mrb, absolute);
}

// How a path is shown in a message: relative to the working directory when it is inside it.
static mrb_value
shown_path(mrb_state *mrb, mrb_value path)
{
  char folder[PATH_MAX];
  if (getcwd(folder, sizeof folder) == nullptr) return path;
  size_t length = strlen(folder);
  if ((size_t)RSTRING_LEN(path) > length + 1 && memcmp(RSTRING_PTR(path), folder, length) == 0 &&
      RSTRING_PTR(path)[length] == '/') {
    return mrb_str_new(mrb, RSTRING_PTR(path) + length + 1, RSTRING_LEN(path) - (mrb_int)length - 1);
  }
  return path;
}

// Appends "a -> b -> c" for the entries `from`..`to` (inclusive) of `chain`.
static void
append_chain(mrb_state *mrb, mrb_value message, mrb_value chain, mrb_int from, mrb_int to)
{
  for (mrb_int i = from; i <= to; i++) {
    if (i > from) mrb_str_cat_lit(mrb, message, " -> ");
    mrb_str_cat_str(mrb, message, shown_path(mrb, mrb_ary_entry(chain, i)));
  }
}

// SystemStackError naming the files being loaded, the first two and the last four when the
// chain is long, and the cycle that `next` would close when it is already being loaded.
static NOINLINE mrb_noreturn void
raise_load_too_deep(mrb_state *mrb, mrb_value next)
{
  mrb_value chain = mrb_ary_new(mrb);
  mrb_ary_concat(mrb, chain, loading_files(mrb));
  mrb_ary_push(mrb, chain, next);
  mrb_int length = RARRAY_LEN(chain);
  mrb_value message = mrb_format(mrb, "stack level too deep: load and require nested %i files deep (",
                                 (mrb_int)(length - 1));
  if (length <= 8) {
    append_chain(mrb, message, chain, 0, length - 1);
  } else {
    append_chain(mrb, message, chain, 0, 1);
    mrb_str_cat_lit(mrb, message, " -> ... -> ");
    append_chain(mrb, message, chain, length - 4, length - 1);
  }
  mrb_str_cat_lit(mrb, message, ")");
  for (mrb_int i = length - 2; i >= 0; i--) {
    if (mrb_str_equal(mrb, mrb_ary_entry(chain, i), next)) {
      mrb_str_cat_cstr(mrb, message, i == length - 2 ? "; a file loads itself: " : "; files load each other: ");
      append_chain(mrb, message, chain, i, length - 1);
      break;
    }
  }
  mrb_exc_raise(mrb, mrb_exc_new_str(mrb, mrb_class_get(mrb, "SystemStackError"), message));
}

static mrb_value
run_script_body(mrb_state *mrb, void *data)
{
  ScriptRun *run = (ScriptRun *)data;
  if (run->image != nullptr) {
    struct RProc *proc = load_bytecode(mrb, (const uint8_t *)run->image, run->image_size, run->name);
    run->started = true;
    run_at_top_level(mrb, proc);
    return mrb_nil_value();
  }

  mrb_value path = absolute_path(mrb, run->path);
  if (RARRAY_LEN(loading_files(mrb)) >= MAX_LOAD_DEPTH) raise_load_too_deep(mrb, path);
  mrb_value contents = read_script(mrb, RSTRING_PTR(path));

  mrb_value files = run_files(mrb);
  if (index_of(files, RSTRING_PTR(path)) < 0) mrb_ary_push(mrb, files, path);
  mrb_hash_set(mrb, compiled_names(mrb), mrb_str_new_cstr(mrb, run->name), path);
  mrb_ary_push(mrb, loading_files(mrb), path);
  run->pushed = true;

  const char *bytes = RSTRING_PTR(contents);
  size_t size = (size_t)RSTRING_LEN(contents);
  struct RProc *proc;
  if (is_bytecode(bytes, size)) {
    proc = load_bytecode(mrb, (const uint8_t *)bytes, size, run->name);
    // Bytecode keeps the name it was compiled under (a packed game's scripts, the packer's
    // path): calls from its code are traced back to this file through that name.
    const char *compiled_as = mrb_debug_get_filename(mrb, proc->body.irep, 0);
    if (compiled_as != nullptr) mrb_hash_set(mrb, compiled_names(mrb), mrb_str_new_cstr(mrb, compiled_as), path);
  } else {
    proc = compile_source(mrb, bytes, size, run->name);
  }
  run->started = true;
  run_at_top_level(mrb, proc);
  return mrb_nil_value();
}

// Runs a file or image; answers false with the exception pending in mrb->exc.
static bool
run_script(mrb_state *mrb, ScriptRun &run)
{
  bool top_level = mrb->c->ci == mrb->c->cibase;
  int arena = mrb_gc_arena_save(mrb);
  mrb_bool failed = FALSE;
  mrb_value result = mrb_protect_error(mrb, run_script_body, &run, &failed);
  if (run.pushed) mrb_ary_pop(mrb, loading_files(mrb));
  if (failed) mrb->exc = mrb_obj_ptr(result);
  if (mrb->exc != nullptr && !run.started && top_level) {
    // Raised before any script code ran, from no Ruby frame: the backtrace would name whatever
    // code ran last. The message names the file.
    mrb_iv_remove(mrb, mrb_obj_value(mrb->exc), mrb_intern_lit(mrb, "backtrace"));
  }
  mrb_gc_arena_restore(mrb, arena);
  return mrb->exc == nullptr;
}

bool
load_script_file(mrb_state *mrb, const char *path)
{
  ScriptRun run = {path, path, nullptr, 0, false, false};
  return run_script(mrb, run);
}

// Within a method: runs the file or image, or raises what it raised.
static void
run_or_raise(mrb_state *mrb, ScriptRun &run, const char *feature)
{
  if (run_script(mrb, run)) return;
  // The exception stays pending, a root the collector marks, while the entry is removed: that
  // allocates, and a collection then would free an exception held only in a C local.
  if (feature != nullptr) remove_entry(mrb, loaded_features(mrb), feature);
  mrb_value exception = mrb_obj_value(mrb->exc);
  mrb->exc = nullptr;
  mrb_exc_raise(mrb, exception);
}

std::vector<std::string>
loaded_script_files(mrb_state *mrb)
{
  std::vector<std::string> paths;
  mrb_value files = mrb_iv_get(mrb, mrb_obj_value(mrb->kernel_module), mrb_intern_lit(mrb, "run_files"));
  if (!mrb_array_p(files)) return paths;
  for (mrb_int i = 0; i < RARRAY_LEN(files); i++) {
    mrb_value path = mrb_ary_entry(files, i);
    if (mrb_string_p(path)) paths.emplace_back(RSTRING_PTR(path), RSTRING_LEN(path));
  }
  return paths;
}

void
provide_builtin_feature(mrb_state *mrb, const char *name, const uint8_t *image, size_t size)
{
  mrb_hash_set(mrb, builtin_features(mrb), mrb_str_new_cstr(mrb, name),
               mrb_str_new_static(mrb, (const char *)image, size));
}

//----------------------------------------------------------------------------------
// The Kernel methods
//----------------------------------------------------------------------------------

// The one String argument, copied (the interpreter's stack is reused while a file runs). The
// copy is a C string: mruby ends every new String with a NUL byte.
static mrb_value
path_argument(mrb_state *mrb)
{
  mrb_value name;
  mrb_get_args(mrb, "S", &name);
  if (memchr(RSTRING_PTR(name), '\0', RSTRING_LEN(name)) != nullptr) {
    mrb_raise(mrb, E_ARGUMENT_ERROR, "path name contains null byte");
  }
  if (RSTRING_LEN(name) >= PATH_MAX) mrb_raisef(mrb, load_error_class(mrb), "path name too long -- %v", name);
  return mrb_str_new(mrb, RSTRING_PTR(name), RSTRING_LEN(name));
}

// Runs the file at absolute path `found` once: false when it was already required (or is being
// required: a circular require ends there).
static mrb_value
require_found(mrb_state *mrb, mrb_value found)
{
  mrb_value features = loaded_features(mrb);
  if (index_of(features, RSTRING_PTR(found)) >= 0) return mrb_false_value();
  mrb_ary_push(mrb, features, found);
  ScriptRun run = {RSTRING_PTR(found), RSTRING_PTR(found), nullptr, 0, false, false};
  run_or_raise(mrb, run, RSTRING_PTR(found));
  return mrb_true_value();
}

// A compiled-in feature, once.
static mrb_value
require_builtin(mrb_state *mrb, mrb_value feature, mrb_value image)
{
  mrb_value features = loaded_features(mrb);
  if (index_of(features, RSTRING_PTR(feature)) >= 0) return mrb_false_value();
  mrb_ary_push(mrb, features, feature);
  ScriptRun run = {nullptr, RSTRING_PTR(feature), RSTRING_PTR(image), (size_t)RSTRING_LEN(image), false, false};
  run_or_raise(mrb, run, RSTRING_PTR(feature));
  return mrb_true_value();
}

static mrb_noreturn void
raise_not_found(mrb_state *mrb, const char *feature, mrb_value searched)
{
  mrb_value message = mrb_format(mrb, "cannot load such file -- %s", feature);
  if (RARRAY_LEN(searched) > 0) {
    mrb_str_cat_lit(mrb, message, " (searched: ");
    mrb_str_cat_str(mrb, message, mrb_ary_join(mrb, searched, mrb_str_new_lit(mrb, ", ")));
    mrb_str_cat_lit(mrb, message, ")");
  }
  mrb_exc_raise(mrb, mrb_exc_new_str(mrb, load_error_class(mrb), message));
}

// The absolute path of a required feature: name, name.rb or name.mrb searched in the calling
// file's folder, then in each $LOAD_PATH folder. Absolute and ./ or ../ names are not searched.
static NOINLINE mrb_value
find_required(mrb_state *mrb, const char *feature)
{
  char found[PATH_MAX], folder[PATH_MAX];
  mrb_value searched = mrb_ary_new(mrb);
  if (feature[0] == '/' || is_explicitly_relative(feature)) {
    if (find_feature("", feature, found)) return mrb_str_new_cstr(mrb, found);
    raise_not_found(mrb, feature, searched);
  }
  if (calling_folder(mrb, folder)) {
    if (find_feature(folder, feature, found)) return mrb_str_new_cstr(mrb, found);
    mrb_ary_push(mrb, searched, mrb_str_new_cstr(mrb, folder));
  }
  mrb_value folders = load_path(mrb);
  for (mrb_int i = 0; i < RARRAY_LEN(folders); i++) {
    if (!copy_path(mrb_ary_entry(folders, i), folder)) continue;
    if (find_feature(folder, feature, found)) return mrb_str_new_cstr(mrb, found);
    mrb_ary_push(mrb, searched, mrb_ary_entry(folders, i));
  }
  raise_not_found(mrb, feature, searched);
}

// require(name): a compiled-in feature, else the file find_required finds.
static mrb_value
kernel_require(mrb_state *mrb, mrb_value self)
{
  mrb_value feature = path_argument(mrb);
  mrb_value image = mrb_hash_get(mrb, builtin_features(mrb), feature);
  if (mrb_string_p(image)) return require_builtin(mrb, feature, image);
  return require_found(mrb, find_required(mrb, RSTRING_PTR(feature)));
}

// The absolute path of name, name.rb or name.mrb beside the calling file (the working directory
// for code from no file).
static NOINLINE mrb_value
find_relative(mrb_state *mrb, const char *feature)
{
  char found[PATH_MAX], folder[PATH_MAX];
  if (!calling_folder(mrb, folder)) strcpy(folder, ".");
  if (find_feature(folder, feature, found)) return mrb_str_new_cstr(mrb, found);
  mrb_value searched = mrb_ary_new(mrb);
  mrb_ary_push(mrb, searched, mrb_str_new_cstr(mrb, folder));
  raise_not_found(mrb, feature, searched);
}

// require_relative(name): the file find_relative finds, once.
static mrb_value
kernel_require_relative(mrb_state *mrb, mrb_value self)
{
  mrb_value feature = path_argument(mrb);
  return require_found(mrb, find_relative(mrb, RSTRING_PTR(feature)));
}

// The absolute path of a file to load: a relative path not found from the working directory is
// searched for in $LOAD_PATH. The name is used as given (no extension is added).
static NOINLINE mrb_value
find_loaded(mrb_state *mrb, const char *path)
{
  char found[PATH_MAX], folder[PATH_MAX];
  if (try_file("", path, "", found)) return mrb_str_new_cstr(mrb, found);
  mrb_value searched = mrb_ary_new(mrb);
  if (path[0] != '/' && !is_explicitly_relative(path)) {
    mrb_value folders = load_path(mrb);
    for (mrb_int i = 0; i < RARRAY_LEN(folders); i++) {
      if (!copy_path(mrb_ary_entry(folders, i), folder)) continue;
      if (try_file(folder, path, "", found)) return mrb_str_new_cstr(mrb, found);
      mrb_ary_push(mrb, searched, mrb_ary_entry(folders, i));
    }
  }
  raise_not_found(mrb, path, searched);
}

// load(path, wrap = false): runs the file find_loaded finds, every time.
static mrb_value
kernel_load(mrb_state *mrb, mrb_value self)
{
  mrb_value name;
  mrb_bool wrap = FALSE;
  mrb_get_args(mrb, "S|b", &name, &wrap);
  if (RSTRING_LEN(name) >= PATH_MAX || memchr(RSTRING_PTR(name), '\0', RSTRING_LEN(name)) != nullptr) {
    mrb_raisef(mrb, load_error_class(mrb), "cannot load such file -- %v", name);
  }
  mrb_value path = mrb_str_new(mrb, RSTRING_PTR(name), RSTRING_LEN(name));
  mrb_value found = find_loaded(mrb, RSTRING_PTR(path));
  ScriptRun run = {RSTRING_PTR(found), RSTRING_PTR(found), nullptr, 0, false, false};
  run_or_raise(mrb, run, nullptr);
  return mrb_true_value();
}

// __dir__: the absolute folder of the calling file, nil for code from no file.
static mrb_value
kernel_dir(mrb_state *mrb, mrb_value self)
{
  char folder[PATH_MAX];
  return calling_folder(mrb, folder) ? mrb_str_new_cstr(mrb, folder) : mrb_nil_value();
}

void
append_stdlib_require(mrb_state *mrb)
{
  if (!mrb_class_defined(mrb, "LoadError")) mrb_define_class(mrb, "LoadError", E_SCRIPT_ERROR);
  load_path(mrb);
  loaded_features(mrb);
  run_files(mrb);
  loading_files(mrb);
  compiled_names(mrb);
  builtin_features(mrb);

  struct RClass *kernel = mrb->kernel_module;
  mrb_define_module_function(mrb, kernel, "require", kernel_require, MRB_ARGS_REQ(1));
  mrb_define_module_function(mrb, kernel, "require_relative", kernel_require_relative, MRB_ARGS_REQ(1));
  mrb_define_module_function(mrb, kernel, "load", kernel_load, MRB_ARGS_ARG(1, 1));
  mrb_define_module_function(mrb, kernel, "__dir__", kernel_dir, MRB_ARGS_NONE());
}
