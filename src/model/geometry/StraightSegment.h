#pragma once

#include "platform/PointF.h"

#include <vector>

class TKV_Path;

// True when pt lies in the axis-aligned rectangle spanned by a and b, edges included, every
// coordinate compared after rounding to the hundredth of a millimetre.
bool isPointInSpan(const TPointF& a, const TPointF& b, const TPointF& pt);

// The straight piece of the shapes' stored outlines that `pt` lies on or nearest beside: among the
// pieces whose span holds pt and which are not shorter than pt's distance to either of their
// ends (to the hundredth), the one with the smallest sum of those two distances; the earlier piece
// wins a tie. Curves are stored flattened, so the piece of a curve gives its tangent. On success
// `shape` is the piece's shape and `dir` its unit direction in the shape's own order; otherwise
// false and both are left as they were.
bool findNearestStraightSegment(const std::vector<const TKV_Path*>& shapes, const TPointF& pt,
                                const TKV_Path*& shape, TPointF& dir);
