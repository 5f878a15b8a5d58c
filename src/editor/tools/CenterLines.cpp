/*
 * Steps along a segment and, at each division, goes half the line length to either side at a right
 * angle.
 */
#include "editor/tools/CenterLines.h"

#include "model/geometry/Geometry.h"

#include <cmath>

std::vector<std::pair<TPointF, TPointF>> centerLinesBetween(const TPointF& p0, const TPointF& p1,
                                                            double divisions, double length,
                                                            bool withEnds)
{
    std::vector<std::pair<TPointF, TPointF>> lines;
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // values, before the divisions below.
    if (!(divisions > 0))
        return lines;
    const double stepX = (double(p1.x) - p0.x) / divisions;
    const double stepY = (double(p1.y) - p0.y) / divisions;
    const TPointF across = rotateUnitVector(calcUnitVector(p0, p1), 90);
    const double half = length / 2;
    const long last = std::lround(divisions);
    // Four divisions over a length of 100 give lines at 25, 50 and 75, and withEnds adds 0 and
    // 100. One division without ends gives none.
    for (long i = 0; i <= last; ++i) {
        if (!withEnds && (i == 0 || i == last))
            continue;
        const double mx = p0.x + stepX * double(i);
        const double my = p0.y + stepY * double(i);
        lines.emplace_back(TPointF(float(mx + across.x * half), float(my + across.y * half)),
                           TPointF(float(mx - across.x * half), float(my - across.y * half)));
    }
    return lines;
}
