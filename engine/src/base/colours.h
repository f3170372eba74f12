// The named colours engine code draws with, from the table engine/include/constants/colours.def
// (the same rows make the scripts' colour constants): COLOUR_LIME and so on.
#pragma once

#include "engine.h"

#define CONSTANT_GROUP(title)
#define COLOUR(name, red, green, blue, alpha) inline constexpr Color COLOUR_##name = { red, green, blue, alpha };
#include "constants/colours.def"
#undef CONSTANT_GROUP
#undef COLOUR
