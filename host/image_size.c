/* Compiles the script image named by SCRIPT_IMAGE (mrbc's C output, defining `game`) and
 * records its length, so the host can hand the loader a size-checked buffer. */
#include <stddef.h>
#include SCRIPT_IMAGE

const size_t game_size = sizeof game;
