/*
 * Reduces points and outlines to the test of single coordinates, stopping at the first failure; an
 * outline without points passes.
 */
#include "model/drawing/DrawingLimits.h"

#include <algorithm>

bool liesWithinAnyDrawing(const TPointF& point)
{
    return liesWithinAnyDrawing(double(point.x)) && liesWithinAnyDrawing(double(point.y));
}

bool liesWithinAnyDrawing(const TPathData& path)
{
    return std::all_of(path.elements().begin(), path.elements().end(),
                       [](const TPathPoint& e) { return liesWithinAnyDrawing(e.Point); });
}
