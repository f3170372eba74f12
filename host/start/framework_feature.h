// The scene framework built into zandor: `require "zandor/framework"` runs it from the image
// compiled into the executable, so a game needs no framework files beside it.
#pragma once

#include <mruby.h>

// The feature's name, as scripts require it.
#define FRAMEWORK_FEATURE "zandor/framework"

void provide_framework_feature(mrb_state *mrb);
