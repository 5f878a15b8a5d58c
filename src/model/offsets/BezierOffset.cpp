#include "model/offsets/BezierOffset.h"

#include <cmath>

namespace {

// The start tangent is P1 - P0 unless P1 lies on P0, then P2 - P0, then P3 - P0; the end
// tangent likewise from P3 backwards.
TPointF endDirection(const TBezierPoints& bz, bool atStart)
{
    const TPointF& end = atStart ? bz[0] : bz[3];
    for (int k = 1; k <= 3; ++k) {
        const TPointF& other = atStart ? bz[size_t(k)] : bz[size_t(3 - k)];
        if (!other.isExactly(end))
            return atStart ? other - end : end - other;
    }
    return {};
}

// The line through P1 and P2 moved by `distance` to the left of the direction P1 -> P2.
TLine movedMiddleLine(const TPointF& p1, const TPointF& p2, float distance)
{
    TLine m = calcLine(p1, p2);
    if (m.Linetype == TLinetype::Vertical) {
        const bool runsUpward = p2.y < p1.y;
        m.x = float(double(m.x) + (runsUpward ? -double(distance) : double(distance)));
    } else {
        // Moving by the left normal d·(ey, -ex)/|e| changes b by -d·sign(ex)·sqrt(1 + a²).
        const double ex = double(p2.x) - p1.x;
        const double shift = double(distance) * std::sqrt(1.0 + double(m.a) * m.a);
        m.b = float(double(m.b) - (ex < 0 ? -shift : shift));
    }
    return m;
}

} // namespace

TLine calcLine(const TPointF& p1, const TPointF& p2)
{
    TLine line;
    const float dx = p2.x - p1.x;
    if (dx == 0) {
        line.Linetype = TLinetype::Vertical;
        line.x = p1.x;
        return line;
    }
    line.Linetype = TLinetype::Normal;
    line.a = float((double(p2.y) - p1.y) / double(dx));
    line.b = float(double(p1.y) - double(line.a) * p1.x);
    return line;
}

float bezierDerivative(float c3, float c2, float c1, float c0, float t)
{
    const double u = t;
    const double s = 1.0 - u;
    return float(-3.0 * s * s * c0 + (9.0 * u * u - 12.0 * u + 3.0) * c1 +
                 (-9.0 * u * u + 6.0 * u) * c2 + 3.0 * u * u * c3);
}

TPointF calcBezierTangent(const TBezierPoints& bz, float t)
{
    const float dx = bezierDerivative(bz[3].x, bz[2].x, bz[1].x, bz[0].x, t);
    const float dy = bezierDerivative(bz[3].y, bz[2].y, bz[1].y, bz[0].y, t);
    if (dx == 0 && dy == 0 && (t <= 0 || t >= 1)) {
        const TPointF dir = endDirection(bz, t <= 0);
        return {dir.y, dir.x};
    }
    return {dy, dx};
}

TPointF calcNormalVector(const TPointF& v, float distance)
{
    const double theta = std::atan2(double(v.y), double(v.x));
    return {float(distance * std::cos(theta)), float(-distance * std::sin(theta))};
}

TBezierPoints offsetBezier(const TBezierPoints& bezier, float distance)
{
    const TPointF &p0 = bezier[0], &p1 = bezier[1], &p2 = bezier[2], &p3 = bezier[3];
    const TPointF t0 = calcBezierTangent(bezier, 0);
    const TPointF t1 = calcBezierTangent(bezier, 1);
    const TPointF n0 = calcNormalVector(t0, distance);
    const TPointF n1 = calcNormalVector(t1, distance);

    TBezierPoints result;
    result[0] = p0 + n0;
    result[3] = p3 + n1;
    // The control points moved with their ends: used where no crossing exists.
    result[1] = p1 + n0;
    result[2] = p2 + n1;

    // The end tangents moved by the end normals. A control point on its end point gives no
    // second point, so the tangent's own direction (components exchanged back) serves.
    const bool p1OnStart = p1.isExactly(p0);
    const bool p2OnEnd = p2.isExactly(p3);
    const TLine l0 = calcLine(result[0], p1OnStart ? result[0] + TPointF(t0.y, t0.x) : result[1]);
    const TLine l3 = calcLine(result[3], p2OnEnd ? result[3] - TPointF(t1.y, t1.x) : result[2]);

    TPointF pt;
    if (p1.isExactly(p2)) {
        // No middle edge: both inner control points go to where the moved tangents meet.
        if (!p1OnStart && !p2OnEnd && calcLineCrossPoint(l0, l3, pt))
            result[1] = result[2] = pt;
        return result;
    }
    // A control point on its end point makes the middle edge the end tangent itself.
    const TLine m = movedMiddleLine(p1, p2, distance);
    if (!p1OnStart && calcLineCrossPoint(m, l0, pt))
        result[1] = pt;
    if (!p2OnEnd && calcLineCrossPoint(m, l3, pt))
        result[2] = pt;
    return result;
}

bool calcLineCrossPoint(const TLine& line1, const TLine& line2, TPointF& pt)
{
    const bool v1 = line1.Linetype == TLinetype::Vertical;
    const bool v2 = line2.Linetype == TLinetype::Vertical;
    if (v1 && v2)
        return false;
    if (v1) {
        pt = {line1.x, float(double(line2.a) * line1.x + line2.b)};
        return true;
    }
    if (v2) {
        pt = {line2.x, float(double(line1.a) * line2.x + line1.b)};
        return true;
    }
    if (line1.a == line2.a)
        return false; // parallel, horizontal pairs included
    const double x = (double(line2.b) - line1.b) / (double(line1.a) - line2.a);
    pt = {float(x), float(double(line1.a) * x + line1.b)};
    return true;
}
