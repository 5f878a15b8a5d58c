#pragma once

#include "platform/PointF.h"

class TKV_Path;

// The points where the two tangents from `p` touch the circle shape (its width is the diameter,
// its height is not read). False when `p` lies inside the circle or at its centre, the outputs
// then left as they were; a point on the circle gives that point twice. The first point is the
// one reached by turning from the direction centre -> p by the tangent angle, mirrored about the
// horizontal through the centre when p lies above or level with it.
bool calcTangentPointsToCircle(const TKV_Path& circle, const TPointF& p, TPointF& first,
                               TPointF& second);
