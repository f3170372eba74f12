#include "host/start/framework_feature.h"

#include <cstddef>
#include <cstdint>

#include "stdlib/stdlib.h"

// The framework's image and its length, compiled from game/framework/ at build time.
extern "C" const uint8_t zandor_framework[];
extern "C" const size_t zandor_framework_size;

void
provide_framework_feature(mrb_state *mrb)
{
  provide_builtin_feature(mrb, FRAMEWORK_FEATURE, zandor_framework, zandor_framework_size);
}
