#pragma once

#include "platform/PointF.h"

#include <memory>

class TKV_Path;

// Splits a Bezier curve at the curve point nearest to `point`: the curve keeps its part up to
// there and the second part comes back as a new Bezier curve (no id) with the same pen. Null,
// and the curve unchanged, when that curve point lies more than 3 mm from `point` or on one of
// the curve's ends (to the hundredth).
std::unique_ptr<TKV_Path> splitBezierAtPoint(TKV_Path& bezier, const TPointF& point);
