#pragma once

#include "platform/PointF.h"

#include <memory>

class TKV_Path;

// The two shapes an offset by a distance may make of a shape, one on each side (outline shapes
// without id or pen); the cursor picks one. A side that cannot be made (an arc or ellipse shrunk
// past its centre) is null.
struct TOffsetCandidates {
    double distance = 0;
    std::unique_ptr<TKV_Path> plus;
    std::unique_ptr<TKV_Path> minus;
};

// The candidates of a line, arc, ellipse or Bezier curve at `distance` (> 0); both null for other
// types.
TOffsetCandidates makeOffsetCandidates(const TKV_Path& shape, double distance);
// The candidate on the cursor's side (M in mm); null when that side has none.
const TKV_Path* chooseOffset(const TKV_Path& shape, const TOffsetCandidates& candidates,
                             const TPointF& M);
