// zandor: runs Ruby scripts with the same start-up as brell, in the caller's working directory.
//   zandor [-r FILE]... SCRIPT [ARGS...]   runs each FILE, then SCRIPT (.rb source or .mrb bytecode)
//   zandor -e CODE [ARGS...]               runs CODE
//   zandor --version                       prints the version
// An escaped exception is reported on standard error and the exit status is 1.

#include "host/startup.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <mruby/compile.h>
#include <mruby/irep.h>

static void
usage(void)
{
  fputs("usage: zandor [-r FILE]... SCRIPT [ARGS...]\n"
        "       zandor [-r FILE]... -e CODE [ARGS...]\n"
        "       zandor --version\n", stderr);
}

static bool
read_file(const char *path, std::string &contents)
{
  FILE *file = fopen(path, "rb");
  if (file == nullptr) return false;
  char chunk[65536];
  size_t count;
  while ((count = fread(chunk, 1, sizeof chunk, file)) > 0) contents.append(chunk, count);
  bool ok = !ferror(file);
  fclose(file);
  return ok;
}

static bool
ends_with(const char *text, const char *suffix)
{
  size_t n = strlen(text), m = strlen(suffix);
  return n >= m && strcmp(text + n - m, suffix) == 0;
}

// Runs Ruby source under `name` (so backtraces name the file). Answers false on an exception.
static bool
run_source(mrb_state *mrb, const std::string &source, const char *name)
{
  mrbc_context *context = mrbc_context_new(mrb);
  mrbc_filename(mrb, context, name);
  mrb_load_nstring_cxt(mrb, source.data(), source.size(), context);
  mrbc_context_free(mrb, context);
  return mrb->exc == nullptr;
}

// Runs one file: bytecode when it ends in .mrb, source otherwise.
static bool
run_file(mrb_state *mrb, const char *path)
{
  std::string contents;
  if (!read_file(path, contents)) {
    fprintf(stderr, "zandor: cannot read %s: %s\n", path, strerror(errno));
    return false;
  }
  if (ends_with(path, ".mrb")) {
    mrb_load_irep_buf(mrb, contents.data(), contents.size());
    return mrb->exc == nullptr;
  }
  return run_source(mrb, contents, path);
}

int
main(int argc, char **argv)
{
  std::vector<const char *> required;
  const char *code = nullptr;
  int next = 1;

  if (argc == 2 && strcmp(argv[1], "--version") == 0) {
    puts("zandor 0.1.3");
    return 0;
  }
  while (next < argc) {
    if (strcmp(argv[next], "-r") == 0 && next + 1 < argc) {
      required.push_back(argv[next + 1]);
      next += 2;
    } else if (strcmp(argv[next], "-e") == 0 && next + 1 < argc) {
      code = argv[next + 1];
      next += 2;
      break;
    } else {
      break;
    }
  }
  const char *script = nullptr;
  if (code == nullptr) {
    if (next >= argc) { usage(); return 1; }
    script = argv[next++];
  }

  mrb_state *mrb = open_interpreter(argc, argv, next);
  if (mrb == nullptr) {
    fputs("zandor: cannot create the interpreter\n", stderr);
    return 1;
  }

  bool ok = true;
  for (const char *path : required) {
    if (!(ok = run_file(mrb, path))) break;
  }
  if (ok) ok = code ? run_source(mrb, code, "-e") : run_file(mrb, script);

  if (!ok) {
    if (mrb->exc) mrb_print_error(mrb);
    return 1;
  }
  mrb_close(mrb);
  return 0;
}
