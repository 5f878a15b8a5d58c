/*
 * Finds the nearest curve point and its parameter, rejects unusable ones, then computes both
 * halves' control points by de Casteljau's construction. The given curve is overwritten last, so
 * every early return leaves it untouched.
 */
#include "model/trim/BezierSplit.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "model/trim/NewPiece.h"

namespace {

constexpr float kFarthestSplitPoint = 3.0f;

// Double precision keeps rounding small where the split divides by t.
struct TPointD {
    double x;
    double y;
};

TPointD toD(const TPointF& p)
{
    return {double(p.x), double(p.y)};
}

TPointF toF(const TPointD& p)
{
    return TPointF(float(p.x), float(p.y));
}

} // namespace

std::unique_ptr<TKV_Path> splitBezierAtPoint(TKV_Path& bezier, const TPointF& point)
{
    TPointF onCurve;
    const double t = double(bezier.findNearestBezierT(point, onCurve));
    if (distanceOf(point, onCurve) > kFarthestSplitPoint ||
        isSamePoint(onCurve, bezier.StartPt(), kSameToHundredth) ||
        isSamePoint(onCurve, bezier.EndPt(), kSameToHundredth))
        return nullptr;
    // The ends are excluded above; a parameter at 0 or 1 would still divide by zero below.
    if (!(t > 0 && t < 1))
        return nullptr;

    const TPointD p0 = toD(bezier.StartPt());
    const TPointD p1 = toD(bezier.BezierCp1());
    const TPointD p2 = toD(bezier.BezierCp2());
    const TPointD p3 = toD(bezier.EndPt());
    const TPointD s = toD(onCurve);
    const double u = 1 - t;
    // de Casteljau: the first half ends at the curve point S.
    const TPointD q0{u * p0.x + t * p1.x, u * p0.y + t * p1.y};
    // The first half's second control point: the quadratic through p0, p1 and p2 taken at t.
    const TPointD r0{u * u * p0.x + 2 * t * u * p1.x + t * t * p2.x,
                     u * u * p0.y + 2 * t * u * p1.y + t * t * p2.y};
    // S divides r0..c1 in the ratio t : u, so c1 is found by extending r0..S. With t = 0.25, r0.x
    // = 1 and s.x = 2, c1.x = 2 + 1 * 3 = 5.
    const TPointD c1{s.x + (s.x - r0.x) * u / t, s.y + (s.y - r0.y) * u / t};
    const TPointD c2{p3.x + (p2.x - p3.x) * u, p3.y + (p2.y - p3.y) * u};

    auto second = newShapeWithPenOf(bezier);
    // Both halves use the same onCurve, so they join without a gap.
    second->drawBezierPath(onCurve, toF(c1), toF(c2), bezier.EndPt());
    bezier.drawBezierPath(bezier.StartPt(), toF(q0), toF(r0), onCurve);
    return second;
}
