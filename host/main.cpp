// brell: opens the interpreter, registers the binding layer, moves to the executable's
// directory (where ./assets/ lives) and runs the game's script image.

#include "host/startup.h"
#include "engine.h"

#include <cstddef>
#include <cstdint>
#include <mruby/irep.h>

// The script image compiled from game/ and its length in bytes.
extern "C" const uint8_t game[];
extern "C" const size_t game_size;

int
main(int argc, char **argv)
{
  const char *program = argv[0];

  mrb_state *mrb = open_interpreter(argc, argv, 1);
  if (mrb == nullptr) return 1;

  if (program != nullptr) ChangeDirectory(GetDirectoryPath(program));

  // The size-checked loader: it rejects a bad image with a pending "irep load error".
  mrb_load_irep_buf(mrb, game, game_size);
  return finish_script(mrb);
}
