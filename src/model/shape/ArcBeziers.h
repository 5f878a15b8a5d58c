#pragma once

#include "platform/PointF.h"

#include <functional>
#include <memory>
#include <vector>

class TKV_Path;

// A new empty shape with the pen the pieces take (and an id, or -1 for one given later).
using TNewShape = std::function<std::unique_ptr<TKV_Path>()>;

// The elliptic arc P(t) = centre + A cos t + B sin t (A = aPoint - centre, B = bPoint - centre)
// from t = rotation through `sweep` (radians; negative runs the other way, at most one full
// turn) as BEZIER shapes made by `newShape`: one piece per quarter turn or less, exactly four for
// a full turn, none for a sweep of 0.
std::vector<std::unique_ptr<TKV_Path>> createArcBeziers(const TPointF& centre,
                                                        const TPointF& aPoint,
                                                        const TPointF& bPoint, double rotation,
                                                        double sweep, const TNewShape& newShape);
