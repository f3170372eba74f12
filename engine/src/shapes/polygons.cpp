// Regular polygons: `sides` corners on a circle of `radius`, the first straight below the centre
// and turned clockwise on screen by `rotation` degrees. Fewer than three sides draw a triangle.

#include "shapes/emit.h"

using namespace shapes;

// The corners' unit points, counter-clockwise on screen, the first repeated at the end
static const UnitPoint *PolygonCorners(int *sides, float rotation)
{
    if (*sides < 3) *sides = 3;
    if (*sides > MAX_SEGMENTS) *sides = MAX_SEGMENTS;
    return UnitArc(-rotation, 360.0f/(float)*sides, *sides);
}

void DrawPoly(Vector2 center, int sides, float radius, float rotation, Color color)
{
    const UnitPoint *corners = PolygonCorners(&sides, rotation);
    BeginTriangles(3*sides);
    for (int i = 0; i < sides; i++) {
        Triangle(center, ArcPoint(center, radius, corners[i]), ArcPoint(center, radius, corners[i + 1]), color);
    }
}

void DrawPolyLines(Vector2 center, int sides, float radius, float rotation, Color color)
{
    const UnitPoint *corners = PolygonCorners(&sides, rotation);
    BeginLines(2*sides);
    for (int i = 0; i < sides; i++) {
        Line(ArcPoint(center, radius, corners[i]), ArcPoint(center, radius, corners[i + 1]), color);
    }
}
