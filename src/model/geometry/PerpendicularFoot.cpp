#include "model/geometry/PerpendicularFoot.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

#include <cmath>

bool calcPerpendicularFoot(const TPointF& pt, const TKV_Path& line, TPointF& dir, TPointF& foot,
                           float& dist)
{
    const TPointF s = line.StartPt();
    const TPointF e = line.EndPt();
    const TPointF normal = calcPerpendicular(calcUnitVector(s, e), false);

    // The distance from the coordinates in double: from side lengths in single precision it
    // loses everything below a few tenths of a millimetre on long lines.
    const double dx = double(e.x) - s.x, dy = double(e.y) - s.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double d =
        length > 0 ? std::fabs(dx * (double(pt.y) - s.y) - dy * (double(pt.x) - s.x)) / length : 0;
    dist = float(d);

    // Of the two points at that distance along the normal, the one on the line is the one
    // nearer to the start.
    const TPointF ahead(float(pt.x + normal.x * d), float(pt.y + normal.y * d));
    const TPointF behind(float(pt.x - normal.x * d), float(pt.y - normal.y * d));
    if (distanceOf(s, behind) > distanceOf(s, ahead)) {
        foot = ahead;
        dir = normal;
    } else {
        foot = behind;
        dir = -normal;
    }
    return line.isOnPath(foot);
}
