/*
 * Rounds the corner of two lines with an arc, working in double and turning back to float points
 * at the end. A vertical line is put first, because the form y = a x + b cannot hold it. Four
 * candidate centres are computed, one for each angle at the crossing; the one closest in direction
 * to the bisector of the two clicked arms is kept, and its tangent points are checked against the
 * lines' lengths. Cutting the lines is a separate step that needs those tangent points.
 */
#include "model/corners/Fillet.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

struct TVec {
    double x = 0;
    double y = 0;
};

TVec vec(const TPointF& p)
{
    return {double(p.x), double(p.y)};
}
TPointF pointOf(const TVec& v)
{
    return TPointF(float(v.x), float(v.y));
}
TVec operator+(const TVec& a, const TVec& b)
{
    return {a.x + b.x, a.y + b.y};
}
TVec operator-(const TVec& a, const TVec& b)
{
    return {a.x - b.x, a.y - b.y};
}
TVec operator*(const TVec& a, double k)
{
    return {a.x * k, a.y * k};
}
double dot(const TVec& a, const TVec& b)
{
    return a.x * b.x + a.y * b.y;
}
double lengthOf(const TVec& v)
{
    return std::hypot(v.x, v.y);
}
// A zero vector stays zero instead of dividing by zero, so two equal points give no direction at
// all.
TVec unit(const TVec& v)
{
    const double length = lengthOf(v);
    return length > 0 ? v * (1 / length) : TVec{};
}

// How far a tangent point may lie past a line's far end (rounding), in millimetres.
constexpr double kEndTolerance = 0.01;

// One circle of the asked radius touching both infinite lines. The tangent points mean something
// only when hasTangents is set; otherwise calcFillet works them out for the chosen candidate.
struct TCandidate {
    TVec centre;
    TVec tangentFirst;
    TVec tangentSecond;
    bool hasTangents = false; // listed with the centre (a vertical first line)
};

// y = a x + b of a line that is not vertical.
void lineParams(const TKV_Path& line, double& a, double& b)
{
    const TVec s = vec(line.StartPt());
    const TVec e = vec(line.EndPt());
    // Divides by the x difference, so calcFillet has to keep vertical lines away from here.
    a = (e.y - s.y) / (e.x - s.x);
    b = s.y - a * s.x;
}

std::array<TCandidate, 4> candidatesWithVerticalFirst(const TKV_Path& first, const TKV_Path& second,
                                                      const TVec& X, double r)
{
    double a2 = 0, b2 = 0;
    lineParams(second, a2, b2);
    const double x = first.StartPt().x;
    const double y = X.y;
    const double o = std::atan(a2);
    // The angle between the vertical and the second line. Tangent points lie r tan(t/2) from the
    // crossing in one pair of opposite angles and r / tan(t/2) in the other pair. For a horizontal
    // second line t is 90 degrees and both distances equal r.
    const double t = std::numbers::pi / 2 - o;
    const double d1 = r * std::tan(t / 2);
    const double d2 = r * std::tan(std::numbers::pi / 2 - t / 2);
    const TVec e{std::cos(o), std::sin(o)};
    return {{
        {{x + r, y - d1}, {X.x, y - d1}, X + e * d1, true},
        {{x - r, y + d1}, {X.x, y + d1}, X - e * d1, true},
        {{x - r, y - d2}, {X.x, y - d2}, X - e * d2, true},
        {{x + r, y + d2}, {X.x, y + d2}, X + e * d2, true},
    }};
}

std::array<TCandidate, 4> candidatesOfSlopes(const TKV_Path& first, const TKV_Path& second,
                                             double r)
{
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    lineParams(first, a1, b1);
    lineParams(second, a2, b2);
    // The centres lie on the lines shifted by s1 and s2 vertically.
    const double s1 = r * std::sqrt(a1 * a1 + 1);
    const double s2 = r * std::sqrt(a2 * a2 + 1);
    // Solves a1 x + b1 - shift1 = a2 x + b2 + shift2, so the two shifts act with opposite signs.
    // For y = 0, y = x and r = 1, centre(1, 1.414) gives x = 2.414 / -1 = -2.414 and y = -1.
    const auto centre = [&](double shift1, double shift2) {
        const double cx = (b2 - b1 + shift1 + shift2) / (a1 - a2);
        return TCandidate{{cx, a1 * cx + b1 - shift1}, {}, {}, false};
    };
    return {centre(s1, -s2), centre(s1, s2), centre(-s1, s2), centre(-s1, -s2)};
}

// The direction from the crossing to where the line was clicked; a click at the crossing itself
// (the midpoint of a line crossed at its middle) counts as the longer arm.
TVec armDirection(const TKV_Path& line, const TVec& crossing)
{
    const TPointF clicked = line.ClickedPoint();
    if (!isSamePoint(clicked, pointOf(crossing), kSameToHundredth))
        return unit(vec(clicked) - crossing);
    const TVec start = vec(line.StartPt());
    const TVec end = vec(line.EndPt());
    const TVec farEnd = lengthOf(start - crossing) > lengthOf(end - crossing) ? start : end;
    return unit(farEnd - crossing);
}

// Compares directions, not distances: each centre is pulled to one unit from the crossing, since
// centres in sharp angles lie farther off than those in wide ones. On a tie the lower index stays.
int chooseFilletCentre(const TKV_Path& first, const TKV_Path& second, const TVec& crossing,
                       const std::array<TCandidate, 4>& candidates)
{
    const TVec m = unit(armDirection(first, crossing) + armDirection(second, crossing));
    const TVec target = crossing + m;
    int best = 0;
    double bestDistance = 0;
    for (int i = 0; i < 4; ++i) {
        const TVec towards = crossing + unit(candidates[size_t(i)].centre - crossing);
        const double distance = lengthOf(towards - target);
        if (i == 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Of X + d u and X - d u (u the line's direction), the one nearer to the centre; the first on a
// tie.
TVec tangentPointOnLine(const TKV_Path& line, const TVec& X, const TVec& centre, double d)
{
    const TVec u = unit(vec(line.EndPt()) - vec(line.StartPt()));
    const TVec plus = X + u * d;
    const TVec minus = X - u * d;
    return lengthOf(minus - centre) < lengthOf(plus - centre) ? minus : plus;
}

// The tangent point lies past the line's end away from the crossing: cutting there would
// lengthen the line instead of shortening it.
bool liesBeyondFarEnd(const TKV_Path& line, const TVec& X, const TVec& T)
{
    const TVec start = vec(line.StartPt());
    const TVec end = vec(line.EndPt());
    const TVec farEnd = lengthOf(start - X) > lengthOf(end - X) ? start : end;
    const double armLength = lengthOf(farEnd - X);
    return dot(T - X, unit(farEnd - X)) > armLength + kEndTolerance;
}

} // namespace

std::optional<TPointF> crossingOfLines(const TKV_Path& line1, const TKV_Path& line2)
{
    const TVec p = vec(line1.StartPt());
    const TVec d1 = vec(line1.EndPt()) - p;
    const TVec q = vec(line2.StartPt());
    const TVec d2 = vec(line2.EndPt()) - q;
    const double denominator = d1.x * d2.y - d1.y * d2.x;
    // The cross product over both lengths is the sine of the angle, so the tolerance does not
    // depend on how long the lines are. A line of zero length gives 0 <= 0 and counts as parallel.
    if (std::fabs(denominator) <= kCrossZeroTolerance * lengthOf(d1) * lengthOf(d2))
        return std::nullopt;
    // For (0,0)-(10,0) and (4,-2)-(4,2) the denominator is 40 and s = 16 / 40 = 0.4, which gives
    // (4,0).
    const double s = ((q.x - p.x) * d2.y - (q.y - p.y) * d2.x) / denominator;
    return pointOf(p + d1 * s);
}

std::optional<TFillet> calcFillet(const TKV_Path& line1, const TKV_Path& line2, const TPointF& X,
                                  double radius)
{
    const bool line2First = line2.IsVerticalLine();
    const TKV_Path& first = line2First ? line2 : line1;
    const TKV_Path& second = line2First ? line1 : line2;
    const std::optional<TPointF> infiniteCrossing = crossingOfLines(first, second);
    // After the swap the second line is vertical only when both are.
    if (second.IsVerticalLine() || !infiniteCrossing)
        return std::nullopt;
    const TVec crossing = vec(X);
    const std::array<TCandidate, 4> candidates =
        first.IsVerticalLine() ? candidatesWithVerticalFirst(first, second, crossing, radius)
                               : candidatesOfSlopes(first, second, radius);
    const TVec crossingOfInfinite = vec(*infiniteCrossing);
    const TCandidate& chosen =
        candidates[size_t(chooseFilletCentre(first, second, crossingOfInfinite, candidates))];
    TVec tangentFirst = chosen.tangentFirst;
    TVec tangentSecond = chosen.tangentSecond;
    if (!chosen.hasTangents) {
        const double squared = dot(chosen.centre - crossing, chosen.centre - crossing);
        // Crossing, centre and tangent point form a right triangle with the radius as one leg.
        // With r = 5 and perpendicular lines the squared distance is 50 and d is 5. Rounding can
        // push the difference below zero, hence the floor.
        const double d = std::sqrt(std::max(0.0, squared - radius * radius));
        tangentFirst = tangentPointOnLine(first, crossing, chosen.centre, d);
        tangentSecond = tangentPointOnLine(second, crossing, chosen.centre, d);
    }
    if (liesBeyondFarEnd(first, crossing, tangentFirst) ||
        liesBeyondFarEnd(second, crossing, tangentSecond))
        return std::nullopt;
    TFillet fillet;
    fillet.centre = pointOf(chosen.centre);
    // Undoes the swap, so that tangent1 lies on the caller's line1 whichever line was worked on
    // first.
    fillet.tangent1 = pointOf(line2First ? tangentSecond : tangentFirst);
    fillet.tangent2 = pointOf(line2First ? tangentFirst : tangentSecond);
    fillet.line2First = line2First;
    return fillet;
}

void cutLineAtTangent(TKV_Path& line, const TPointF& T, const TPointF& X)
{
    const TPointF start = line.StartPt();
    // Decides which end gives way. On a line from 0 to 10 with X at 10 and T at 8, 8 > 10 fails
    // and the line becomes 0 to 8; with X at 0 and T at 2 it becomes 2 to 10.
    if (distanceOf(T, start) > distanceOf(X, start))
        line.drawLinePath(T, line.EndPt());
    else
        line.drawLinePath(start, T);
}
