// The web runtime's program (zandor.wasm): runs the game the page has written into the
// in-memory file system, /game/main.mrb (bytecode from `zandor pack --web`) or /game/main.rb,
// inside /game, with the start-up of zandor (the built-in framework included). A damaged image
// is reported in one line and nothing of it runs; the page shows what reaches standard error.

#include "host/start/framework_feature.h"
#include "host/start/startup.h"
#include "stdlib/stdlib.h"
#include "engine.h"

#include <cstdio>

static const char GAME_DIRECTORY[] = "/game";

int
main(int argc, char **argv)
{
  if (!DirectoryExists(GAME_DIRECTORY) || !ChangeDirectory(GAME_DIRECTORY)) {
    fprintf(stderr, "zandor: no game in %s: the page did not write one\n", GAME_DIRECTORY);
    return 1;
  }
  const bool compiled = FileExists("main.mrb");
  const char *script = compiled ? "main.mrb" : "main.rb";
  if (!compiled && !FileExists(script)) {
    fprintf(stderr, "zandor: the game has neither main.mrb nor main.rb\n");
    return 1;
  }
  if (compiled && !script_file_is_sound(script)) return 1;

  mrb_state *mrb = open_interpreter(argc, argv, 1);
  if (mrb == nullptr) {
    fputs("zandor: cannot create the interpreter\n", stderr);
    return 1;
  }
  provide_framework_feature(mrb);
  load_script_file(mrb, script);
  return finish_script(mrb);
}
