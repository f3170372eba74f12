// zandor: runs Ruby scripts with the same start-up as brell, in the caller's working directory.
//   zandor [-r FILE]... SCRIPT [ARGS...]   runs each FILE, then SCRIPT (.rb source or .mrb bytecode)
//   zandor -e CODE [ARGS...]               runs CODE
//   zandor --version                       prints the version
// An escaped exception is reported on standard error and the exit status is 1; exit(status)
// ends with that status.

#include "host/startup.h"
#include "stdlib/stdlib.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <mruby/compile.h>

static void
usage(void)
{
  fputs("usage: zandor [-r FILE]... SCRIPT [ARGS...]\n"
        "       zandor [-r FILE]... -e CODE [ARGS...]\n"
        "       zandor --version\n", stderr);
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
    if (!(ok = load_script_file(mrb, path))) break;
  }
  if (ok && code) run_source(mrb, code, "-e");
  else if (ok) load_script_file(mrb, script);

  return finish_script(mrb);
}
