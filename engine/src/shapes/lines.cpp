// Pixels and lines: GL lines of width 1 at exact coordinates, thick lines as quads, beziers
// as runs of thick pieces, strips as independent segments.

#include "shapes/emit.h"

using namespace shapes;

// Draw a pixel: a line to the next diagonal pixel lights exactly (x, y)
void DrawPixel(int posX, int posY, Color color)
{
    DrawPixelV(Vector2{ (float)posX, (float)posY }, color);
}

void DrawPixelV(Vector2 position, Color color)
{
    BeginLines(2);
    Line(position, Vector2{ position.x + 1.0f, position.y + 1.0f }, color);
}

void DrawLine(int startPosX, int startPosY, int endPosX, int endPosY, Color color)
{
    DrawLineV(Vector2{ (float)startPosX, (float)startPosY }, Vector2{ (float)endPosX, (float)endPosY }, color);
}

void DrawLineV(Vector2 startPos, Vector2 endPos, Color color)
{
    BeginLines(2);
    Line(startPos, endPos, color);
}

// Draw a line as a rectangle `thick` wide centred on the segment, with flat ends
void DrawLineEx(Vector2 startPos, Vector2 endPos, float thick, Color color)
{
    float dx = endPos.x - startPos.x;
    float dy = endPos.y - startPos.y;
    float length = sqrtf(dx*dx + dy*dy);
    if (!(length > 0.0f) || !(thick > 0.0f)) return;

    float scale = thick/(2.0f*length);
    Vector2 radius = { -scale*dy, scale*dx };
    Vector2 p0 = { startPos.x - radius.x, startPos.y - radius.y };
    Vector2 p1 = { startPos.x + radius.x, startPos.y + radius.y };
    Vector2 p2 = { endPos.x - radius.x, endPos.y - radius.y };
    Vector2 p3 = { endPos.x + radius.x, endPos.y + radius.y };

    // As a triangle strip p0 p1 p2 p3: front-facing whatever the direction
    BeginTriangles(6);
    Triangle(p2, p0, p1, color);
    Triangle(p3, p2, p1, color);
}

static float EaseCubicInOut(float t, float start, float change, float duration)
{
    t /= duration/2.0f;
    if (t < 1.0f) return change/2.0f*t*t*t + start;
    t -= 2.0f;
    return change/2.0f*(t*t*t + 2.0f) + start;
}

static constexpr int BEZIER_DIVISIONS = 24;

// Draw an S-shaped line eased in y only, in 24 thick pieces
void DrawLineBezier(Vector2 startPos, Vector2 endPos, float thick, Color color)
{
    Vector2 previous = startPos;
    for (int i = 1; i <= BEZIER_DIVISIONS; i++) {
        Vector2 current;
        current.y = EaseCubicInOut((float)i, startPos.y, endPos.y - startPos.y, (float)BEZIER_DIVISIONS);
        current.x = previous.x + (endPos.x - startPos.x)/(float)BEZIER_DIVISIONS;
        DrawLineEx(previous, current, thick, color);
        previous = current;
    }
}

// Draw a quadratic bezier through a control point, in 24 thick pieces
void DrawLineBezierQuad(Vector2 startPos, Vector2 endPos, Vector2 controlPos, float thick, Color color)
{
    Vector2 previous = startPos;
    for (int i = 0; i <= BEZIER_DIVISIONS; i++) {
        float t = (float)i/(float)BEZIER_DIVISIONS;
        float a = (1.0f - t)*(1.0f - t);
        float b = 2.0f*(1.0f - t)*t;
        float c = t*t;
        Vector2 current = { a*startPos.x + b*controlPos.x + c*endPos.x,
                            a*startPos.y + b*controlPos.y + c*endPos.y };
        DrawLineEx(previous, current, thick, color);
        previous = current;
    }
}

// Draw lines joining each point to the next; fewer than two points draw nothing
void DrawLineStrip(Vector2 *points, int pointsCount, Color color)
{
    if (points == nullptr || pointsCount < 2) return;
    BeginLines(2*(pointsCount - 1));
    for (int i = 0; i < pointsCount - 1; i++) Line(points[i], points[i + 1], color);
}
