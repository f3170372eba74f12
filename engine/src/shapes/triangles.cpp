// Triangles: filled ones are drawn only when counter-clockwise on screen; outlines always.

#include "shapes/emit.h"

using namespace shapes;

void DrawTriangle(Vector2 v1, Vector2 v2, Vector2 v3, Color color)
{
    BeginTriangles(3);
    Triangle(v1, v2, v3, color);
}

void DrawTriangleLines(Vector2 v1, Vector2 v2, Vector2 v3, Color color)
{
    BeginLines(6);
    Line(v1, v2, color);
    Line(v2, v3, color);
    Line(v3, v1, color);
}
