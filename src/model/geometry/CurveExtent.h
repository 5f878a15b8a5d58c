#pragma once

#include "platform/PathData.h"
#include "platform/PointF.h"
#include "platform/RectF.h"

#include <optional>

// The extent of what curves and paths draw, as opposed to the box of their points: a cubic
// Bezier curve reaches as far as the points where it turns back, which lie inside the box of
// its control points and may lie outside a flattened copy.

// The box of the cubic Bezier curve from p0 to p3 with the control points p1 and p2: its ends
// and the points where x or y stops growing or shrinking.
TRectF cubicBezierExtent(const TPointF& p0, const TPointF& p1, const TPointF& p2,
                         const TPointF& p3);

// The box of what the path draws: its lines, its curves by cubicBezierExtent and the line that
// closes a figure. A move that no line, curve or close follows draws nothing and is left out.
// Nothing for a path that draws nothing.
std::optional<TRectF> drawnExtentOf(const TPathData& path);
