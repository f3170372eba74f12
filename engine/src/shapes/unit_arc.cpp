// The unit arc the circle shapes share: one run of angles, its sines and cosines.

#include "shapes/emit.h"

#include <cstring>
#include <vector>

namespace shapes {

namespace {

struct KeptArc {
    float start = 0.0f;
    float step = 0.0f;
    int segments = -1;
    std::vector<UnitPoint> points;
};

} // namespace

static KeptArc keptArc;

static bool SameBits(float a, float b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

const UnitPoint *UnitArc(float start, float step, int segments)
{
    KeptArc &arc = keptArc;
    // Bit for bit, so that -0 and 0, whose sines differ in sign, are not taken for each other
    if (arc.segments == segments && SameBits(arc.start, start) && SameBits(arc.step, step)) return arc.points.data();
    arc.points.resize((size_t)segments + 1);
    float angle = start;
    for (int i = 0; i <= segments; i++) {
        arc.points[(size_t)i] = UnitPoint{ sinf(DEGREES_TO_RADIANS*angle), cosf(DEGREES_TO_RADIANS*angle) };
        angle += step;
    }
    arc.start = start;
    arc.step = step;
    arc.segments = segments;
    return arc.points.data();
}

} // namespace shapes
