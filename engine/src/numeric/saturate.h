// Whole-number conversions that saturate instead of overflowing. Sizes, positions and scales
// reach the engine from scripts and may be anything a double holds: the result is then the
// nearest int (NaN gives 0), never undefined behaviour.
#pragma once

#include <climits>
#include <cstdint>

inline int SaturateToInt(double value)
{
    if (!(value == value)) return 0;
    if (value >= 2147483648.0) return INT_MAX;
    if (value <= -2147483649.0) return INT_MIN;
    return (int)value;                  // truncates toward zero, as a plain cast does
}

inline int SaturateToInt(int64_t value)
{
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : (int)value;
}
