// CheckCollisionPointRec: all four edges inside, anything beyond outside, negative sizes empty.

#include <gtest/gtest.h>

#include "engine.h"

namespace {

// One point, one rectangle and whether the point is expected inside; what names the case in
// failure messages.
struct Case {
    const char *what;
    Vector2 point;
    Rectangle rec;
    bool inside;
};

// Most cases use the square from (10, 10) with width and height 20, so both edges, at 10 and at
// 30, count as inside and 0.01 past either is outside. A zero-size rectangle still holds the point
// at its own corner.
const Case kCases[] = {
    { "centre",                  { 20, 20 },        { 10, 10, 20, 20 }, true },
    { "top-left corner",         { 10, 10 },        { 10, 10, 20, 20 }, true },
    { "right edge",              { 30, 15 },        { 10, 10, 20, 20 }, true },
    { "bottom edge",             { 15, 30 },        { 10, 10, 20, 20 }, true },
    { "bottom-right corner",     { 30, 30 },        { 10, 10, 20, 20 }, true },
    { "left edge",               { 10, 25 },        { 10, 10, 20, 20 }, true },
    { "just beyond the right",   { 30.01f, 15 },    { 10, 10, 20, 20 }, false },
    { "just beyond the bottom",  { 15, 30.01f },    { 10, 10, 20, 20 }, false },
    { "just before the left",    { 9.99f, 15 },     { 10, 10, 20, 20 }, false },
    { "just above the top",      { 15, 9.99f },     { 10, 10, 20, 20 }, false },
    { "negative width",          { 5, 15 },         { 10, 10, -10, 20 }, false },
    { "negative height",         { 15, 5 },         { 10, 10, 20, -10 }, false },
    { "both negative",           { 5, 5 },          { 10, 10, -10, -10 }, false },
    { "zero size, on the point", { 10, 10 },        { 10, 10, 0, 0 }, true },
};

TEST(CheckCollisionPointRec, EdgesAreInsideAndNegativeSizesHoldNothing)
{
    for (const Case &c : kCases) {
        EXPECT_EQ(CheckCollisionPointRec(c.point, c.rec), c.inside) << c.what;
    }
}

} // namespace
