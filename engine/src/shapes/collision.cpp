// Collision tests of points, rectangles, circles, triangles and segments, and the overlap of two
// rectangles. Rectangles count all four edges as inside a point test, but only a shared area as
// an overlap; a negative size contains nothing.

#include "engine.h"

#include <cmath>

bool CheckCollisionPointRec(Vector2 point, Rectangle rec)
{
    return point.x >= rec.x && point.x <= rec.x + rec.width &&
           point.y >= rec.y && point.y <= rec.y + rec.height;
}

// Rectangles that only touch along an edge do not collide
bool CheckCollisionRecs(Rectangle rec1, Rectangle rec2)
{
    return rec1.x < rec2.x + rec2.width && rec1.x + rec1.width > rec2.x &&
           rec1.y < rec2.y + rec2.height && rec1.y + rec1.height > rec2.y;
}

// Circles that touch collide
bool CheckCollisionCircles(Vector2 center1, float radius1, Vector2 center2, float radius2)
{
    float dx = center2.x - center1.x;
    float dy = center2.y - center1.y;
    return sqrtf(dx*dx + dy*dy) <= radius1 + radius2;
}

// The rectangle's centre is kept exact: taking it in whole pixels would move odd-sized
// rectangles half a pixel
bool CheckCollisionCircleRec(Vector2 center, float radius, Rectangle rec)
{
    float halfWidth = rec.width/2.0f;
    float halfHeight = rec.height/2.0f;
    float dx = fabsf(center.x - (rec.x + halfWidth));
    float dy = fabsf(center.y - (rec.y + halfHeight));

    if (dx > halfWidth + radius || dy > halfHeight + radius) return false;
    if (dx <= halfWidth || dy <= halfHeight) return true;

    float cornerX = dx - halfWidth;
    float cornerY = dy - halfHeight;
    return cornerX*cornerX + cornerY*cornerY <= radius*radius;
}

// A point on the circle counts as inside
bool CheckCollisionPointCircle(Vector2 point, Vector2 center, float radius)
{
    return CheckCollisionCircles(point, 0.0f, center, radius);
}

// Strictly inside, whichever way round the corners are given; the edges and a triangle without
// area contain nothing
bool CheckCollisionPointTriangle(Vector2 point, Vector2 p1, Vector2 p2, Vector2 p3)
{
    float area = (p2.y - p3.y)*(p1.x - p3.x) + (p3.x - p2.x)*(p1.y - p3.y);
    float alpha = ((p2.y - p3.y)*(point.x - p3.x) + (p3.x - p2.x)*(point.y - p3.y))/area;
    float beta = ((p3.y - p1.y)*(point.x - p3.x) + (p1.x - p3.x)*(point.y - p3.y))/area;
    float gamma = 1.0f - alpha - beta;
    return alpha > 0.0f && beta > 0.0f && gamma > 0.0f;    // NaN (no area) is false
}

// Segments that meet, ends included; parallel ones never do, even when they overlap
bool CheckCollisionLines(Vector2 startPos1, Vector2 endPos1, Vector2 startPos2, Vector2 endPos2,
                         Vector2 *collisionPoint)
{
    float rx = endPos1.x - startPos1.x, ry = endPos1.y - startPos1.y;
    float sx = endPos2.x - startPos2.x, sy = endPos2.y - startPos2.y;
    float denominator = rx*sy - ry*sx;
    if (denominator == 0.0f || !std::isfinite(denominator)) return false;

    float qx = startPos2.x - startPos1.x, qy = startPos2.y - startPos1.y;
    float t = (qx*sy - qy*sx)/denominator;     // along the first segment
    float u = (qx*ry - qy*rx)/denominator;     // along the second
    if (!(t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f)) return false;

    if (collisionPoint != nullptr) *collisionPoint = Vector2{ startPos1.x + t*rx, startPos1.y + t*ry };
    return true;
}

// The shared area, or a rectangle of zeros when there is none
Rectangle GetCollisionRec(Rectangle rec1, Rectangle rec2)
{
    if (!CheckCollisionRecs(rec1, rec2)) return Rectangle{ 0.0f, 0.0f, 0.0f, 0.0f };

    float left = fmaxf(rec1.x, rec2.x);
    float top = fmaxf(rec1.y, rec2.y);
    float right = fminf(rec1.x + rec1.width, rec2.x + rec2.width);
    float bottom = fminf(rec1.y + rec1.height, rec2.y + rec2.height);
    return Rectangle{ left, top, right - left, bottom - top };
}
