#include "editor/tools/ToolGeometry.h"

#include "editor/EditorControls.h"
#include "model/geometry/Geometry.h"

#include <cmath>
#include <utility>

namespace {

// Half the length of the perpendicular bisectors that are crossed to find a circle's centre: a
// centre farther than this from a chord's middle (three points nearly on one line) is refused,
// since its arc could run for kilometres.
constexpr double kBisectorHalfLength = 10000.0;
// The distance from the chord's middle given to the centres of a chord exactly 2r long.
constexpr double kTouchingChordHeight = 0.0009;

TPointF midpoint(const TPointF& a, const TPointF& b)
{
    return {float((double(a.x) + b.x) / 2), float((double(a.y) + b.y) / 2)};
}

// The perpendicular bisector of a-b as a segment kBisectorHalfLength to each side of its middle.
std::pair<TPointF, TPointF> bisector(const TPointF& a, const TPointF& b)
{
    const TPointF m = midpoint(a, b);
    const TPointF n = calcPerpendicular(calcUnitVector(a, b), false);
    const auto along = [&](double k) {
        return TPointF(float(m.x + k * n.x), float(m.y + k * n.y));
    };
    return {along(-kBisectorHalfLength), along(kBisectorHalfLength)};
}

} // namespace

TPointF constrainToAxisOrSquare(const TPointF& p0, const TPointF& p1, bool axisOnly)
{
    const double dx = std::fabs(double(p0.x) - p1.x);
    const double dy = std::fabs(double(p0.y) - p1.y);
    if (axisOnly)
        return dy > dx ? TPointF(p0.x, p1.y) : TPointF(p1.x, p0.y);
    const double s = std::max(dx, dy);
    const double sx = p0.x < p1.x ? s : -s;
    const double sy = p0.y < p1.y ? s : -s;
    return {float(p0.x + sx), float(p0.y + sy)};
}

TPointF applyRectPanel(const TPointF& firstCorner, const TPointF& moving,
                       const TDrawingToolControls& panel)
{
    TPointF corner = moving;
    if (panel.chkRectWidth)
        corner.x = float(firstCorner.x + panel.nbRectWidth);
    if (panel.chkRectHeight)
        corner.y = float(firstCorner.y + panel.nbRectHeight);
    return corner;
}

TPointF applyEllipsePanel(const TPointF& centre, const TPointF& moving,
                          const TDrawingToolControls& panel)
{
    if (!panel.chkEllipseXlen)
        return moving;
    const double height = panel.chkEllipseYlen ? panel.nbEllipseYlen : panel.nbEllipseXlen;
    return {float(centre.x + panel.nbEllipseXlen / 2), float(centre.y + height / 2)};
}

bool calcArcCenters(const TPointF& start, const TPointF& end, double r, TPointF& centreA,
                    TPointF& centreB)
{
    const double mx = (double(start.x) + end.x) / 2;
    const double my = (double(start.y) + end.y) / 2;
    const double halfChord = std::hypot(double(start.x) - mx, double(start.y) - my);
    const double h2 = r * r - halfChord * halfChord;
    if (h2 < 0)
        return false;
    const double h = h2 > 0 ? std::sqrt(h2) : kTouchingChordHeight;
    const TPointF u = calcPerpendicular(calcUnitVector(start, end), false);
    centreA = {float(mx - u.x * h), float(my - u.y * h)};
    centreB = {float(mx + u.x * h), float(my + u.y * h)};
    return true;
}

bool arcCenterStatus(const TPointF& p, TPointF& q, TPointF& r, TPointF& centre)
{
    if (pointDistance(p, r) > pointDistance(p, q) || pointDistance(p, q) < pointDistance(q, r))
        std::swap(q, r);
    // Two of the points in one place leave a bisector without direction.
    if (pointDistance(p, r) == 0 || pointDistance(q, r) == 0 || pointDistance(p, q) == 0)
        return false;
    const auto [a1, a2] = bisector(p, r);
    const auto [b1, b2] = bisector(q, r);
    TPointF crossing;
    if (!getCrossPoint(a1, a2, b1, b2, crossing) || !crossing.isFinite())
        return false;
    if (pointDistance(crossing, midpoint(p, r)) > kBisectorHalfLength ||
        pointDistance(crossing, midpoint(q, r)) > kBisectorHalfLength)
        return false;
    centre = crossing;
    return true;
}
