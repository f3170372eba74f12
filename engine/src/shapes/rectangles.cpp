// Rectangles: plain, rotated, gradient, outlined and rounded. Every filled piece is a quad given
// TL, BL, BR, TR; with exactly one negative size it turns clockwise and is culled.

#include "shapes/emit.h"
#include "numeric/quad.h"
#include "numeric/saturate.h"

using namespace shapes;

void DrawRectangle(int posX, int posY, int width, int height, Color color)
{
    DrawRectangleV(Vector2{ (float)posX, (float)posY }, Vector2{ (float)width, (float)height }, color);
}

void DrawRectangleV(Vector2 position, Vector2 size, Color color)
{
    DrawRectanglePro(Rectangle{ position.x, position.y, size.x, size.y }, Vector2{ 0.0f, 0.0f }, 0.0f, color);
}

void DrawRectangleRec(Rectangle rec, Color color)
{
    DrawRectanglePro(rec, Vector2{ 0.0f, 0.0f }, 0.0f, color);
}

// Draw a rectangle whose origin point sits at (rec.x, rec.y), rotated about it (degrees, clockwise)
void DrawRectanglePro(Rectangle rec, Vector2 origin, float rotation, Color color)
{
    const QuadCorners q = PlaceQuad(rec, origin, rotation == 0.0f ? 0.0f : rotation*DEGREES_TO_RADIANS);
    BeginTriangles(6);
    Quad(q.topLeft, q.bottomLeft, q.bottomRight, q.topRight, color);
}

// Draw a vertical gradient: color1 along the top, color2 along the bottom
void DrawRectangleGradientV(int posX, int posY, int width, int height, Color color1, Color color2)
{
    DrawRectangleGradientEx(Rectangle{ (float)posX, (float)posY, (float)width, (float)height }, color1, color2, color2, color1);
}

// Draw a horizontal gradient: color1 on the left, color2 on the right
void DrawRectangleGradientH(int posX, int posY, int width, int height, Color color1, Color color2)
{
    DrawRectangleGradientEx(Rectangle{ (float)posX, (float)posY, (float)width, (float)height }, color1, color1, color2, color2);
}

// Draw a gradient with one colour per corner: top-left, bottom-left, bottom-right, top-right
void DrawRectangleGradientEx(Rectangle rec, Color col1, Color col2, Color col3, Color col4)
{
    Vector2 tl = { rec.x, rec.y };
    Vector2 bl = { rec.x, rec.y + rec.height };
    Vector2 br = { rec.x + rec.width, rec.y + rec.height };
    Vector2 tr = { rec.x + rec.width, rec.y };
    BeginTriangles(6);
    Vertex(tl, col1); Vertex(bl, col2); Vertex(br, col3);
    Vertex(tl, col1); Vertex(br, col3); Vertex(tr, col4);
}

// Draw the 1-pixel border just inside the rectangle (edges past the int range stop at its end)
void DrawRectangleLines(int posX, int posY, int width, int height, Color color)
{
    const int64_t x = posX, y = posY, w = width, h = height;
    const int right = SaturateToInt(x + w - 1), bottom = SaturateToInt(y + h - 1);
    const int below = SaturateToInt(y + 1), inner = SaturateToInt(h - 2);
    DrawRectangle(posX, posY, width, 1, color);
    DrawRectangle(right, below, 1, inner, color);
    DrawRectangle(posX, bottom, width, 1, color);
    DrawRectangle(posX, below, 1, inner, color);
}

// Draw a border `lineThick` pixels wide inside the rectangle
void DrawRectangleLinesEx(Rectangle rec, int lineThick, Color color)
{
    if (lineThick > rec.width || lineThick > rec.height) {
        if (rec.width > rec.height) lineThick = SaturateToInt((double)rec.height)/2;
        else if (rec.width < rec.height) lineThick = SaturateToInt((double)rec.width)/2;
    }
    float t = (float)lineThick;
    DrawRectangleRec(Rectangle{ rec.x, rec.y, rec.width, t }, color);
    DrawRectangleRec(Rectangle{ rec.x, rec.y + rec.height - t, rec.width, t }, color);
    DrawRectangleRec(Rectangle{ rec.x, rec.y + t, t, rec.height - 2.0f*t }, color);
    DrawRectangleRec(Rectangle{ rec.x + rec.width - t, rec.y + t, t, rec.height - 2.0f*t }, color);
}

// Segments per rounded corner when fewer than 4 are asked for: enough for half-pixel chords,
// divided by `divisor` (4 for filled corners, 2 for outlines)
static int CornerSegments(int segments, float radius, float divisor)
{
    if (segments >= 4) return segments > MAX_SEGMENTS ? MAX_SEGMENTS : segments;
    float th = acosf(2.0f*powf(1.0f - 0.5f/radius, 2.0f) - 1.0f);
    float automatic = ceilf(2.0f*3.14159265358979323846f/th)/divisor;
    if (!(automatic >= 1.0f)) return 4;
    return automatic > (float)MAX_SEGMENTS ? MAX_SEGMENTS : (int)automatic;
}

// Corner centres TL, TR, BR, BL and the angles their 90-degree arcs start at
static const float CORNER_ANGLES[4] = { 180.0f, 90.0f, 0.0f, 270.0f };

static void CornerCentres(Rectangle rec, float radius, Vector2 centres[4])
{
    centres[0] = Vector2{ rec.x + radius, rec.y + radius };
    centres[1] = Vector2{ rec.x + rec.width - radius, rec.y + radius };
    centres[2] = Vector2{ rec.x + rec.width - radius, rec.y + rec.height - radius };
    centres[3] = Vector2{ rec.x + radius, rec.y + rec.height - radius };
}

static void QuadRect(float left, float top, float right, float bottom, Color color)
{
    Quad(Vector2{ left, top }, Vector2{ left, bottom }, Vector2{ right, bottom }, Vector2{ right, top }, color);
}

void DrawRectangleRounded(Rectangle rec, float roundness, int segments, Color color)
{
    if (roundness <= 0.0f || rec.width < 1.0f || rec.height < 1.0f) {
        DrawRectangleRec(rec, color);
        return;
    }
    if (roundness >= 1.0f) roundness = 1.0f;
    float radius = (rec.width > rec.height) ? rec.height*roundness/2.0f : rec.width*roundness/2.0f;
    if (radius <= 0.0f) return;
    segments = CornerSegments(segments, radius, 4.0f);

    float step = 90.0f/(float)segments;
    Vector2 centres[4];
    CornerCentres(rec, radius, centres);

    BeginTriangles(4*3*segments + 5*6);
    for (int k = 0; k < 4; k++) {
        float angle = CORNER_ANGLES[k];
        for (int i = 0; i < segments; i++) {
            Triangle(centres[k], CirclePoint(centres[k], radius, angle),
                     CirclePoint(centres[k], radius, angle + step), color);
            angle += step;
        }
    }
    float x = rec.x, y = rec.y, w = rec.width, h = rec.height, r = radius;
    QuadRect(x + r, y, x + w - r, y + r, color);                // top band
    QuadRect(x + w - r, y + r, x + w, y + h - r, color);        // right band
    QuadRect(x + r, y + h - r, x + w - r, y + h, color);        // bottom band
    QuadRect(x, y + r, x + r, y + h - r, color);                // left band
    QuadRect(x + r, y + r, x + w - r, y + h - r, color);        // centre
}

// Draw a rounded outline `lineThick` wide just outside the rectangle
void DrawRectangleRoundedLines(Rectangle rec, float roundness, int segments, int lineThick, Color color)
{
    if (lineThick < 0) lineThick = 0;
    float t = (float)lineThick;
    if (roundness <= 0.0f) {
        DrawRectangleLinesEx(Rectangle{ rec.x - t, rec.y - t, rec.width + 2.0f*t, rec.height + 2.0f*t }, lineThick, color);
        return;
    }
    if (roundness >= 1.0f) roundness = 1.0f;
    float radius = (rec.width > rec.height) ? rec.height*roundness/2.0f : rec.width*roundness/2.0f;
    if (radius <= 0.0f) return;
    segments = CornerSegments(segments, radius, 2.0f);

    float step = 90.0f/(float)segments;
    float innerRadius = radius;
    float outerRadius = radius + t;
    Vector2 centres[4];
    CornerCentres(rec, radius, centres);
    float x = rec.x, y = rec.y, w = rec.width, h = rec.height, r = radius;

    if (lineThick > 1) {
        BeginTriangles(4*6*segments + 4*6);
        for (int k = 0; k < 4; k++) {
            float angle = CORNER_ANGLES[k];
            for (int i = 0; i < segments; i++) {
                Quad(CirclePoint(centres[k], innerRadius, angle), CirclePoint(centres[k], outerRadius, angle),
                     CirclePoint(centres[k], outerRadius, angle + step), CirclePoint(centres[k], innerRadius, angle + step),
                     color);
                angle += step;
            }
        }
        QuadRect(x + r, y - t, x + w - r, y, color);                // top
        QuadRect(x + w, y + r, x + w + t, y + h - r, color);        // right
        QuadRect(x + r, y + h, x + w - r, y + h + t, color);        // bottom
        QuadRect(x - t, y + r, x, y + h - r, color);                // left
    } else {
        BeginLines(4*2*segments + 8);
        for (int k = 0; k < 4; k++) {
            float angle = CORNER_ANGLES[k];
            for (int i = 0; i < segments; i++) {
                Line(CirclePoint(centres[k], outerRadius, angle), CirclePoint(centres[k], outerRadius, angle + step), color);
                angle += step;
            }
        }
        Line(Vector2{ x + r, y - t }, Vector2{ x + w - r, y - t }, color);
        Line(Vector2{ x + w + t, y + r }, Vector2{ x + w + t, y + h - r }, color);
        Line(Vector2{ x + w - r, y + h + t }, Vector2{ x + r, y + h + t }, color);
        Line(Vector2{ x - t, y + h - r }, Vector2{ x - t, y + r }, color);
    }
}
