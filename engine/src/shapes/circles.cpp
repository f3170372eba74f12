// Circles, sectors, ellipses and rings. Angles are degrees from straight down, growing
// counter-clockwise on screen; fans run in that direction, so they face the viewer.

#include "shapes/emit.h"

#include <utility>

using namespace shapes;

// Whether a sector outline gets its two radial lines: not for whole turns
static bool ShowCapLines(float span)
{
    // Spans at or above the largest float below 2^31, and NaN, stop here so the int cast never
    // overflows; the cast also truncates, so 720 or 360.5 give no radial lines while 90 gives
    // them.
    if (!(span < 2147483520.0f)) return false;
    return ((int)span % 360) != 0;
}

void DrawCircle(int centerX, int centerY, float radius, Color color)
{
    DrawCircleV(Vector2{ (float)centerX, (float)centerY }, radius, color);
}

// Draw a filled circle: always 36 segments
void DrawCircleV(Vector2 center, float radius, Color color)
{
    // Thirty-six is at least the four that ArcSegments requires for 360 degrees, so it is kept as
    // asked.
    DrawCircleSector(center, radius, 0.0f, 360.0f, 36, color);
}

void DrawCircleSector(Vector2 center, float radius, float startAngle, float endAngle, int segments, Color color)
{
    // A zero or negative radius becomes 0.1, which makes ArcSegments' chord formula NaN, so the
    // count falls back to one segment per started 90 degrees.
    if (radius <= 0.0f) radius = 0.1f;
    // After the swap the span is never negative, which ArcSegments and the step rely on.
    if (endAngle < startAngle) std::swap(startAngle, endAngle);
    // With 0 segments, radius 100 and a 90-degree span: th is about 0.1998, 2π/th rounds up to 32,
    // and 90*32/360 gives 8 segments.
    segments = ArcSegments(segments, radius, endAngle - startAngle);
    // An empty span with no count asked for yields 0 segments and nothing is drawn.
    if (segments <= 0) return;

    float step = (endAngle - startAngle)/(float)segments;
    // UnitArc gives segments + 1 points, so arc[i + 1] exists on the last pass.
    const UnitPoint *arc = UnitArc(startAngle, step, segments);
    BeginTriangles(3*segments);
    for (int i = 0; i < segments; i++) {
        // Each slice runs centre, lower angle, higher angle: counter-clockwise on screen, so the
        // batch keeps it.
        Triangle(center, ArcPoint(center, radius, arc[i]), ArcPoint(center, radius, arc[i + 1]), color);
    }
}

void DrawCircleSectorLines(Vector2 center, float radius, float startAngle, float endAngle, int segments, Color color)
{
    if (radius <= 0.0f) radius = 0.1f;
    if (endAngle < startAngle) std::swap(startAngle, endAngle);
    segments = ArcSegments(segments, radius, endAngle - startAngle);
    if (segments <= 0) return;

    float step = (endAngle - startAngle)/(float)segments;
    const UnitPoint *arc = UnitArc(startAngle, step, segments);
    // Whole turns get no radial lines; they would only draw a spoke from the centre.
    bool caps = ShowCapLines(endAngle - startAngle);
    // Room for both radial lines is reserved even when they are skipped.
    BeginLines(2*segments + 4);
    if (caps) Line(center, ArcPoint(center, radius, arc[0]), color);
    for (int i = 0; i < segments; i++) {
        Line(ArcPoint(center, radius, arc[i]), ArcPoint(center, radius, arc[i + 1]), color);
    }
    // arc[segments] is the end angle, closing the sector at its far side.
    if (caps) Line(center, ArcPoint(center, radius, arc[segments]), color);
}

// Draw a gradient-filled circle: inner colour at the centre, outer at the rim
void DrawCircleGradient(int centerX, int centerY, float radius, Color color1, Color color2)
{
    Vector2 center = { (float)centerX, (float)centerY };
    // Fixed 36 slices of 10 degrees whatever the radius; the rim colour on two vertices and the
    // centre colour on one blend across each slice.
    BeginTriangles(3*36);
    for (int i = 0; i < 360; i += 10) {
        Vertex(center, color1);
        Vertex(CirclePoint(center, radius, (float)i), color2);
        Vertex(CirclePoint(center, radius, (float)(i + 10)), color2);
    }
}

void DrawCircleLines(int centerX, int centerY, float radius, Color color)
{
    Vector2 center = { (float)centerX, (float)centerY };
    BeginLines(2*36);
    for (int i = 0; i < 360; i += 10) {
        Line(CirclePoint(center, radius, (float)i), CirclePoint(center, radius, (float)(i + 10)), color);
    }
}

// Same angle convention as CirclePoint, with separate horizontal and vertical radii on sine and
// cosine.
static Vector2 EllipsePoint(Vector2 center, float radiusH, float radiusV, float degrees)
{
    return Vector2{ center.x + sinf(DEGREES_TO_RADIANS*degrees)*radiusH,
                    center.y + cosf(DEGREES_TO_RADIANS*degrees)*radiusV };
}

void DrawEllipse(int centerX, int centerY, float radiusH, float radiusV, Color color)
{
    Vector2 center = { (float)centerX, (float)centerY };
    // Always 36 slices, however large either radius is.
    BeginTriangles(3*36);
    for (int i = 0; i < 360; i += 10) {
        Triangle(center, EllipsePoint(center, radiusH, radiusV, (float)i),
                 EllipsePoint(center, radiusH, radiusV, (float)(i + 10)), color);
    }
}

void DrawEllipseLines(int centerX, int centerY, float radiusH, float radiusV, Color color)
{
    Vector2 center = { (float)centerX, (float)centerY };
    BeginLines(2*36);
    for (int i = 0; i < 360; i += 10) {
        Line(EllipsePoint(center, radiusH, radiusV, (float)i),
             EllipsePoint(center, radiusH, radiusV, (float)(i + 10)), color);
    }
}

// Normalises ring arguments; false when nothing is to be drawn
static bool PrepareRing(float &innerRadius, float &outerRadius, float &startAngle, float &endAngle, int &segments)
{
    // Compared before any swap, so any equal pair of angles draws nothing.
    if (startAngle == endAngle) return false;
    // Only a reversed pair is swapped; the clamp then keeps the outer radius positive.
    if (outerRadius < innerRadius) {
        std::swap(innerRadius, outerRadius);
        if (outerRadius <= 0.0f) outerRadius = 0.1f;
    }
    if (endAngle < startAngle) std::swap(startAngle, endAngle);
    // The count is judged by the outer radius, where chords stray furthest from the arc.
    segments = ArcSegments(segments, outerRadius, endAngle - startAngle);
    return true;
}

void DrawRing(Vector2 center, float innerRadius, float outerRadius, float startAngle, float endAngle, int segments, Color color)
{
    if (!PrepareRing(innerRadius, outerRadius, startAngle, endAngle, segments)) return;
    // With no hole the ring is a sector of the outer radius, drawn with the same count of
    // segments.
    if (innerRadius <= 0.0f) {
        DrawCircleSector(center, outerRadius, startAngle, endAngle, segments, color);
        return;
    }
    // ArcSegments can still give 0 when the span and the asked count are both zero or less.
    if (segments <= 0) return;

    float step = (endAngle - startAngle)/(float)segments;
    const UnitPoint *arc = UnitArc(startAngle, step, segments);
    // Each segment is a quad of two triangles, six vertices.
    BeginTriangles(6*segments);
    for (int i = 0; i < segments; i++) {
        Vector2 innerA = ArcPoint(center, innerRadius, arc[i]);
        Vector2 outerA = ArcPoint(center, outerRadius, arc[i]);
        Vector2 outerB = ArcPoint(center, outerRadius, arc[i + 1]);
        Vector2 innerB = ArcPoint(center, innerRadius, arc[i + 1]);
        // Inner, outer, outer-next, inner-next keeps each quad front-facing like the sector
        // slices.
        Quad(innerA, outerA, outerB, innerB, color);
    }
}

void DrawRingLines(Vector2 center, float innerRadius, float outerRadius, float startAngle, float endAngle, int segments, Color color)
{
    if (!PrepareRing(innerRadius, outerRadius, startAngle, endAngle, segments)) return;
    if (innerRadius <= 0.0f) {
        DrawCircleSectorLines(center, outerRadius, startAngle, endAngle, segments, color);
        return;
    }
    if (segments <= 0) return;

    float step = (endAngle - startAngle)/(float)segments;
    const UnitPoint *arc = UnitArc(startAngle, step, segments);
    bool caps = ShowCapLines(endAngle - startAngle);
    // Two arcs of two vertices per segment, plus two radial caps.
    BeginLines(4*segments + 4);
    // The cap joins the outer and inner arcs at the start angle, closing the band.
    if (caps) Line(ArcPoint(center, outerRadius, arc[0]), ArcPoint(center, innerRadius, arc[0]), color);
    for (int i = 0; i < segments; i++) {
        Line(ArcPoint(center, outerRadius, arc[i]), ArcPoint(center, outerRadius, arc[i + 1]), color);
        Line(ArcPoint(center, innerRadius, arc[i]), ArcPoint(center, innerRadius, arc[i + 1]), color);
    }
    if (caps) Line(ArcPoint(center, outerRadius, arc[segments]), ArcPoint(center, innerRadius, arc[segments]), color);
}
