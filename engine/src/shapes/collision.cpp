// Point-in-rectangle test. All four edges count as inside; a negative size contains nothing.

#include "engine.h"

bool CheckCollisionPointRec(Vector2 point, Rectangle rec)
{
    return point.x >= rec.x && point.x <= rec.x + rec.width &&
           point.y >= rec.y && point.y <= rec.y + rec.height;
}
