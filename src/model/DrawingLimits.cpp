/*
 * Tests a point, or every point of a path, against one coordinate limit on both axes; NaN fails
 * and an empty path passes.
 */
#include "model/DrawingLimits.h"

#include <algorithm>
#include <cmath>

bool liesWithinAnyDrawing(const TPointF& point)
{
    const auto within = [](float v) { return std::fabs(double(v)) <= kMaxDrawingCoordinate; };
    return within(point.x) && within(point.y);
}

bool liesWithinAnyDrawing(const TPathData& path)
{
    return std::all_of(path.elements().begin(), path.elements().end(),
                       [](const TPathPoint& e) { return liesWithinAnyDrawing(e.Point); });
}
