// The look the error screen and the error overlay share: the report's colours and the text's
// metrics in the built-in font. Each keeps its own background and help colour.
#pragma once

#include "engine.h"

namespace error_style {

constexpr Color HEADING = { 255, 110, 110, 255 };
constexpr Color TEXT = { 235, 235, 235, 255 };
constexpr Color SUGGESTION = { 255, 220, 90, 255 };
constexpr int MARGIN = 20;
constexpr int SIZE = 20;            // twice the built-in font's base size: crisp
constexpr int SPACING = 4;          // between two lines
constexpr int LINE = SIZE + SPACING;

} // namespace error_style
