#include "model/geometry/CurveExtent.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The range of one coordinate of a cubic Bezier curve with the coordinates c0 to c3.
struct TRange {
    double low;
    double high;
};

double cubicAt(double c0, double c1, double c2, double c3, double t)
{
    const double u = 1 - t;
    return u * u * u * c0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * c3;
}

TRange cubicRange(double c0, double c1, double c2, double c3)
{
    TRange range{std::min(c0, c3), std::max(c0, c3)};
    const auto include = [&](double t) {
        if (!(t > 0 && t < 1))
            return;
        const double v = cubicAt(c0, c1, c2, c3, t);
        range.low = std::min(range.low, v);
        range.high = std::max(range.high, v);
    };
    // The derivative divided by 3 is a t^2 + b t + c; its roots in (0, 1) are the turning points.
    // The roots come from the form that keeps their digits when a is small or zero.
    const double a = -c0 + 3 * c1 - 3 * c2 + c3;
    const double b = 2 * (c0 - 2 * c1 + c2);
    const double c = c1 - c0;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return range;
    const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
    if (a != 0)
        include(q / a);
    if (q != 0)
        include(c / q);
    return range;
}

bool isCurveAt(const std::vector<TPathPoint>& e, size_t i)
{
    return i + 2 < e.size() && e[i].Kind == TPathPointKind::CurveTo &&
           e[i + 1].Kind == TPathPointKind::CurveTo && e[i + 2].Kind == TPathPointKind::CurveTo;
}

// Grows a box in double precision; the first point or range starts it.
class TExtent {
  public:
    void add(const TPointF& p) { add({double(p.x), double(p.x)}, {double(p.y), double(p.y)}); }
    void add(const TRange& x, const TRange& y)
    {
        if (!FHasPoint) {
            FLeft = x.low;
            FRight = x.high;
            FTop = y.low;
            FBottom = y.high;
            FHasPoint = true;
            return;
        }
        FLeft = std::min(FLeft, x.low);
        FRight = std::max(FRight, x.high);
        FTop = std::min(FTop, y.low);
        FBottom = std::max(FBottom, y.high);
    }
    void addCubic(const TPointF& p0, const TPointF& p1, const TPointF& p2, const TPointF& p3)
    {
        add(cubicRange(p0.x, p1.x, p2.x, p3.x), cubicRange(p0.y, p1.y, p2.y, p3.y));
    }
    bool hasPoint() const { return FHasPoint; }
    TRectF box() const { return TRectF(float(FLeft), float(FTop), float(FRight), float(FBottom)); }

  private:
    double FLeft = 0, FTop = 0, FRight = 0, FBottom = 0;
    bool FHasPoint = false;
};

} // namespace

TRectF cubicBezierExtent(const TPointF& p0, const TPointF& p1, const TPointF& p2, const TPointF& p3)
{
    TExtent extent;
    extent.addCubic(p0, p1, p2, p3);
    return extent.box();
}

std::optional<TRectF> drawnExtentOf(const TPathData& path)
{
    const std::vector<TPathPoint>& e = path.elements();
    TExtent extent;
    TPointF current;
    for (size_t i = 0; i < e.size(); ++i) {
        switch (e[i].Kind) {
        case TPathPointKind::MoveTo:
            break;
        case TPathPointKind::CurveTo:
            if (isCurveAt(e, i)) {
                extent.addCubic(current, e[i].Point, e[i + 1].Point, e[i + 2].Point);
                i += 2;
                break;
            }
            [[fallthrough]]; // an incomplete curve cannot be built: it counts as a line
        case TPathPointKind::LineTo:
        case TPathPointKind::Close: // carries the start of its figure
            extent.add(current);
            extent.add(e[i].Point);
            break;
        }
        current = e[i].Point;
    }
    if (!extent.hasPoint())
        return std::nullopt;
    return extent.box();
}
