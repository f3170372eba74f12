// brell: opens the interpreter, registers the binding layer, moves to the executable's
// directory (where ./assets/ lives) and runs the game's script image.

#include "host/startup.h"
#include "engine.h"

#include <cstdint>
#include <mruby/irep.h>

extern "C" const uint8_t game[];

int
main(int argc, char **argv)
{
  const char *program = argv[0];

  mrb_state *mrb = open_interpreter(argc, argv, 1);
  if (mrb == nullptr) return 1;

  ChangeDirectory(GetDirectoryPath(program));

  mrb_load_irep(mrb, game);
  if (mrb->exc) {
    mrb_print_error(mrb);
    return 1;
  }
  mrb_close(mrb);
  return 0;
}
