// Helpers the shape files share to hand geometry to the batch: filled shapes are triangles of
// the white texture, outlines GL lines. Counter-clockwise on screen is front-facing; the batch
// culls the rest, so mirrored shapes vanish as they should.
#pragma once

#include "engine.h"
#include "render/render.h"

#include <cmath>

namespace shapes {

constexpr float DEGREES_TO_RADIANS = 3.14159265358979323846f/180.0f;
constexpr int MAX_SEGMENTS = 16384;         // more than any screen can show; keeps a call bounded

// The sine and cosine of an angle: a point on the unit circle
struct UnitPoint {
    float sin, cos;
};

// The point of a circle at the angle of `unit`
inline Vector2 ArcPoint(Vector2 centre, float radius, UnitPoint unit)
{
    return Vector2{ centre.x + unit.sin*radius, centre.y + unit.cos*radius };
}

// A point at `degrees` on a circle: 0 points down (+y), 90 right; angles grow counter-clockwise
inline Vector2 CirclePoint(Vector2 centre, float radius, float degrees)
{
    return ArcPoint(centre, radius, UnitPoint{ sinf(DEGREES_TO_RADIANS*degrees), cosf(DEGREES_TO_RADIANS*degrees) });
}

// The unit points of a run of angles start, start + step, ... (`segments` + 1 angles, each the
// one before plus `step`, as the shapes step them). The last run asked for is kept, so the
// circles of a frame, which mostly share their angles, compute them once.
const UnitPoint *UnitArc(float start, float step, int segments);

inline void BeginTriangles(int vertexCount)
{
    RenderBegin(RENDER_TRIANGLES, 0);
    RenderReserve(vertexCount);
}

inline void BeginLines(int vertexCount)
{
    RenderBegin(RENDER_LINES, 0);
    RenderReserve(vertexCount);
}

inline void Vertex(Vector2 p, Color color)
{
    RenderVertex(p.x, p.y, 0.0f, 0.0f, color);
}

inline void Triangle(Vector2 a, Vector2 b, Vector2 c, Color color)
{
    Vertex(a, color);
    Vertex(b, color);
    Vertex(c, color);
}

// Quad given counter-clockwise on screen from the top-left: TL, BL, BR, TR
inline void Quad(Vector2 tl, Vector2 bl, Vector2 br, Vector2 tr, Color color)
{
    Triangle(tl, bl, br, color);
    Triangle(tl, br, tr, color);
}

inline void Line(Vector2 a, Vector2 b, Color color)
{
    Vertex(a, color);
    Vertex(b, color);
}

// Segments for an arc of `span` degrees: the count asked for when it is at least one per 90
// degrees, otherwise enough to keep each chord within half a pixel of the arc.
inline int ArcSegments(int segments, float radius, float span)
{
    float quarters = ceilf(span/90.0f);
    int minSegments = (quarters > (float)MAX_SEGMENTS) ? MAX_SEGMENTS : (quarters > 0.0f ? (int)quarters : 0);
    if (segments < minSegments) {
        float th = acosf(2.0f*powf(1.0f - 0.5f/radius, 2.0f) - 1.0f);
        float automatic = span*ceilf(2.0f*3.14159265358979323846f/th)/360.0f;
        // NaN (radius below a quarter pixel) and non-positive counts fall back to the minimum
        if (!(automatic >= 1.0f)) segments = minSegments;
        else segments = (automatic > (float)MAX_SEGMENTS) ? MAX_SEGMENTS : (int)automatic;
    }
    return segments > MAX_SEGMENTS ? MAX_SEGMENTS : segments;
}

} // namespace shapes
