/*
 * Turns a Bezier shape into its two parallel curves by passing its four points through
 * offsetBezier with either sign of the distance, then decides which one the cursor means. The
 * choice compares how far the moved ends of each side lie from the cursor, so it needs the
 * finished candidates as well as the original.
 */
#include "model/offsets/BezierOffsetShape.h"

#include "model/geometry/Geometry.h"
#include "model/offsets/BezierOffset.h"
#include "model/shape/KV_Path.h"

namespace {

TBezierPoints pointsOf(const TKV_Path& bezier)
{
    return {bezier.StartPt(), bezier.BezierCp1(), bezier.BezierCp2(), bezier.EndPt()};
}

std::unique_ptr<TKV_Path> bezierOffset(const TKV_Path& bezier, float d)
{
    const TBezierPoints p = offsetBezier(pointsOf(bezier), d);
    auto offset = std::make_unique<TKV_Path>(0, 0u, 1.0f, TStrokeDash::Solid, -1);
    offset->drawBezierPath(p[0], p[1], p[2], p[3]);
    return offset;
}

// The summed distances from the cursor to the original ends moved along the normals of the
// offset curve's own tangents.
double endsDistance(const TKV_Path& bezier, const TKV_Path& offset, float d, const TPointF& M)
{
    const TBezierPoints curve = pointsOf(offset);
    const TPointF start = bezier.StartPt() + calcNormalVector(calcBezierTangent(curve, 0), d);
    const TPointF end = bezier.EndPt() + calcNormalVector(calcBezierTangent(curve, 1), d);
    return double(distanceOf(start, M)) + double(distanceOf(end, M));
}

} // namespace

TOffsetCandidates makeBezierOffsets(const TKV_Path& bezier, double distance)
{
    TOffsetCandidates candidates;
    candidates.plus = bezierOffset(bezier, float(distance));
    candidates.minus = bezierOffset(bezier, float(-distance));
    return candidates;
}

bool bezierOffsetTakesPlus(const TKV_Path& bezier, const TOffsetCandidates& candidates,
                           const TPointF& M)
{
    // With only one side present that side wins; with neither the answer is false.
    if (!candidates.plus || !candidates.minus)
        return candidates.plus != nullptr;
    // makeBezierOffsets leaves this field at 0 and makeOffsetCandidates fills it in. At 0 neither
    // end would move, both sums would be equal and minus would win.
    const float d = float(candidates.distance);
    return endsDistance(bezier, *candidates.minus, -d, M) >
           endsDistance(bezier, *candidates.plus, d, M);
}
