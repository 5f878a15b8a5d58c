/*
 * Approximates an elliptic arc by cubic curves, working in double precision and rounding to float
 * only when a piece is drawn. The two half-axis vectors are turned step by step along the arc: `a`
 * leads from the centre to the current point and `b` is the tangent there. Both ends and both
 * control points of a piece follow from them.
 */
#include "model/shape/ArcBeziers.h"

#include "model/shape/KV_Path.h"

#include <cmath>
#include <numbers>

namespace {

struct TVec {
    double x, y;
};

TVec operator*(const TVec& v, double k)
{
    return {v.x * k, v.y * k};
}
TVec operator+(const TVec& a, const TVec& b)
{
    return {a.x + b.x, a.y + b.y};
}
TVec operator-(const TVec& a, const TVec& b)
{
    return {a.x - b.x, a.y - b.y};
}
TPointF toPoint(const TVec& v)
{
    return {float(v.x), float(v.y)};
}

} // namespace

std::vector<std::unique_ptr<TKV_Path>> createArcBeziers(const TPointF& centre,
                                                        const TPointF& aPoint,
                                                        const TPointF& bPoint, double rotation,
                                                        double sweep, const TNewShape& newShape)
{
    std::vector<std::unique_ptr<TKV_Path>> pieces;
    if (sweep == 0 || !std::isfinite(sweep))
        return pieces;
    constexpr double pi = std::numbers::pi;
    const TVec o{centre.x, centre.y};
    TVec a = TVec{aPoint.x, aPoint.y} - o;
    TVec b = TVec{bPoint.x, bPoint.y} - o;
    // Turns both vectors to the starting angle; `a0` keeps the old `a`, which the new `b` still
    // needs.
    if (rotation != 0) {
        const TVec a0 = a;
        a = a0 * std::cos(rotation) + b * std::sin(rotation);
        b = b * std::cos(rotation) - a0 * std::sin(rotation);
    }
    if (sweep < 0) {
        // Flipping the tangent runs the arc backwards, so the rest handles positive sweeps only.
        b = b * -1.0;
        sweep = -sweep;
    }
    sweep = std::min(sweep, 2 * pi);
    // The piece count is found in single precision, as the sweep is a single-precision angle: a
    // quarter turn given as a float is one piece and a half turn two, not one more for the
    // rounding of the float above the exact value.
    const float sweep32 = float(sweep);
    const float quarter = float(pi / 2);
    int n = 1;
    // A sweep of 2 radians gives 2 / 1.5708 = 1.27, rounded up to two pieces.
    if (sweep32 > quarter)
        n = std::fabs(sweep32 - float(2 * pi)) <= 0.001f ? 4
                                                         : int(std::ceil(sweep32 / quarter));
    const double step = sweep / n;
    // Handle length as a fraction of the tangent, about 0.5523 for a quarter turn.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    TVec p0 = o + a;
    for (int i = 0; i < n; ++i) {
        const TVec cp1 = p0 + b * k;
        const TVec a0 = a;
        a = a0 * std::cos(step) + b * std::sin(step);
        b = b * std::cos(step) - a0 * std::sin(step);
        const TVec p1 = o + a;
        // Uses `b` after its turn, the tangent at the piece's end.
        const TVec cp2 = p1 - b * k;
        std::unique_ptr<TKV_Path> piece = newShape();
        piece->drawBezierPath(toPoint(p0), toPoint(cp1), toPoint(cp2), toPoint(p1));
        pieces.push_back(std::move(piece));
        p0 = p1;
    }
    return pieces;
}
