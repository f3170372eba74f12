// Triangles, fans and strips: filled ones are drawn only when counter-clockwise on screen;
// outlines always.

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

// Triangles (points[0], points[i], points[i + 1]); fewer than three points draw nothing
void DrawTriangleFan(Vector2 *points, int pointsCount, Color color)
{
    if (points == nullptr || pointsCount < 3) return;
    BeginTriangles(3*(pointsCount - 2));
    for (int i = 1; i < pointsCount - 1; i++) Triangle(points[0], points[i], points[i + 1], color);
}

// Each point makes a triangle with the two before it, every other one turned round so that all
// keep the first one's winding; fewer than three points draw nothing
void DrawTriangleStrip(Vector2 *points, int pointsCount, Color color)
{
    if (points == nullptr || pointsCount < 3) return;
    BeginTriangles(3*(pointsCount - 2));
    for (int i = 2; i < pointsCount; i++) {
        if (i%2 == 0) Triangle(points[i], points[i - 2], points[i - 1], color);
        else Triangle(points[i], points[i - 1], points[i - 2], color);
    }
}
