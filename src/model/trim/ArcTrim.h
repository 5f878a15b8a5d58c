#pragma once

#include "platform/PointF.h"

#include <memory>

class TKV_Path;

// What is left of an arc after the piece between two of its points is cut out.
struct TArcPieces {
    std::unique_ptr<TKV_Path> piece1; // from the arc's start to the backward point
    std::unique_ptr<TKV_Path> piece2; // from the forward point to the arc's end
};

// Cuts the piece between `backward` and `forward` (the neighbour intersections of a click, or
// the arc's ends) out of a circular arc. A piece must be longer than 0.4 mm. The pieces have the
// arc's pen, centre and radii.
TArcPieces trimArc(const TKV_Path& arc, const TPointF& forward, const TPointF& backward);

// The sweep of a piece of `arc` from `from` to `to` whose length along the arc is `length`: in
// the arc's own turning direction, the long way round when the piece is longer than half the
// circle.
float arcPieceSweep(const TKV_Path& arc, const TPointF& from, const TPointF& to, float length);
