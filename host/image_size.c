/* Compiles the script image named by SCRIPT_IMAGE (mrbc's C output, defining the byte array
 * IMAGE_NAME, `game` unless given) and records its length as IMAGE_NAME_size, so the host can
 * hand the loader a size-checked buffer. */
#include <stddef.h>
#include SCRIPT_IMAGE

#ifndef IMAGE_NAME
#define IMAGE_NAME game
#endif
#define SIZE_OF_(name) name##_size
#define SIZE_OF(name) SIZE_OF_(name)

const size_t SIZE_OF(IMAGE_NAME) = sizeof IMAGE_NAME;
