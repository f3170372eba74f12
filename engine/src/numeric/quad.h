// The corners of a rectangle placed by an origin point and turned about it: the geometry that
// DrawRectanglePro and DrawTexturePro share. The origin point (origin.x, origin.y inside the
// rectangle) sits at (rect.x, rect.y); the angle, in radians, turns clockwise on screen.
#pragma once

#include "engine.h"

#include <cmath>

struct QuadCorners {
    Vector2 topLeft, topRight, bottomLeft, bottomRight;
};

inline QuadCorners PlaceQuad(Rectangle rect, Vector2 origin, float radians)
{
    if (radians == 0.0f) {
        const float x = rect.x - origin.x, y = rect.y - origin.y;
        return { { x, y }, { x + rect.width, y }, { x, y + rect.height }, { x + rect.width, y + rect.height } };
    }
    const float s = sinf(radians), c = cosf(radians);
    const float dx = -origin.x, dy = -origin.y;
    auto turn = [&](float u, float v) { return Vector2{ rect.x + u*c - v*s, rect.y + u*s + v*c }; };
    return { turn(dx, dy), turn(dx + rect.width, dy), turn(dx, dy + rect.height),
             turn(dx + rect.width, dy + rect.height) };
}
