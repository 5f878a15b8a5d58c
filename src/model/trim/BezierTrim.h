#pragma once

#include "platform/PointF.h"

#include <memory>

class TKV_Path;

// What trimming does to a Bezier curve between two of its points.
struct TBezierTrim {
    // The curve was cut (or lies whole between the points): something changes.
    bool Cut = false;
    // The clicked curve keeps its part before the cut (it changed in place); false: it goes.
    bool KeepsCurve = false;
    // The part after the cut, a new curve; null when none is left.
    std::unique_ptr<TKV_Path> piece;
};

// Cuts the part between `backward` and `forward` (the neighbour intersections of a click, or the
// curve's ends) out of `bezier`, which keeps its part before `backward` when there is one. A
// split that cannot be made leaves the curve as it is and Cut false.
TBezierTrim trimBezier(TKV_Path& bezier, const TPointF& forward, const TPointF& backward);
