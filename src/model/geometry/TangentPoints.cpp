#include "model/geometry/TangentPoints.h"

#include "model/shape/KV_Path.h"

#include <algorithm>
#include <cmath>

bool calcTangentPointsToCircle(const TKV_Path& circle, const TPointF& p, TPointF& first,
                               TPointF& second)
{
    const double r = double(circle.Width()) / 2;
    const TPointF o = circle.storedCenter();
    const double dx = double(p.x) - o.x;
    const double dy = double(p.y) - o.y;
    const double t = std::sqrt(dx * dx + dy * dy);
    // The ratio is used exactly: rounding it would put the points millimetres off on large
    // circles. A point on the circle may come out a hair inside it; it still has its tangent.
    double k = r / t;
    if (!(k >= -1 && k <= 1 + 1e-6))
        return false;
    k = std::min(k, 1.0);
    const double base = std::acos(std::clamp(dx / t, -1.0, 1.0));
    const double phi = std::acos(k);
    const double a1 = base + phi;
    const double a2 = base - phi;
    const double side = double(p.y) > o.y ? 1.0 : -1.0;
    first = {float(o.x + r * std::cos(a1)), float(o.y + side * r * std::sin(a1))};
    second = {float(o.x + r * std::cos(a2)), float(o.y + side * r * std::sin(a2))};
    return true;
}
