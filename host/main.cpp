// brell: opens the interpreter, registers the binding layer, moves to the executable's
// directory (where ./assets/ lives) and runs the game's script image.

#include "host/start/exit_signals.h"
#include "host/start/startup.h"
#include "script/loader.h"
#include "engine.h"

#include <cstddef>
#include <cstdint>

// The script image compiled from game/ and its length in bytes.
extern "C" const uint8_t game[];
extern "C" const size_t game_size;

int
main(int argc, char **argv)
{
  const char *program = argv[0];
  flush_output_on_exit_signals();

  mrb_state *mrb = open_interpreter(argc, argv, 1);
  if (mrb == nullptr) return 1;

  if (program != nullptr) ChangeDirectory(GetDirectoryPath(program));

  // The size-checked loader: it rejects a bad image with a pending "irep load error".
  run_compiled_image(mrb, game, game_size);
  return finish_script(mrb);
}
