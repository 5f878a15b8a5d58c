// Measuring a shape along its outline, and the point and box tests the editor asks of it.
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

#include <cmath>
#include <limits>

namespace {

// Segment size with which the measuring routines flatten a copy of the outline.
constexpr float kMeasureFlatness = 0.25f;
// Boxes closer than this still count as touching.
constexpr double kTouchingGap = 0.01;
// Samples of the curve parameter between 0 and 1 when looking for the nearest curve point.
constexpr int kBezierSamples = 10000;

// A segment is a TRectF whose top left is its start and whose bottom right is its end, so Right
// may be smaller than Left. Squaring makes the sign irrelevant.
double lengthOf(const TRectF& segment)
{
    const double dx = double(segment.Right) - segment.Left;
    const double dy = double(segment.Bottom) - segment.Top;
    return std::sqrt(dx * dx + dy * dy);
}

double distanceBetween(const TPointF& a, const TPointF& b)
{
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Distance of p from the infinite line through the segment, computed from the coordinates.
// The segment must not have length 0.
double distanceFromLine(const TRectF& segment, const TPointF& p, double length)
{
    const double dx = double(segment.Right) - segment.Left;
    const double dy = double(segment.Bottom) - segment.Top;
    // The cross product is the segment's length times the distance: for (0,0) to (4,0) and p at
    // (1,3) it is 12, and 12 / 4 gives 3.
    const double cross = dx * (double(p.y) - segment.Top) - dy * (double(p.x) - segment.Left);
    return std::fabs(cross) / length;
}

// Callers that pass no direction walk forwards.
int walkStep(int direction)
{
    return direction == 0 ? 1 : direction;
}

bool sameToHundredth(const TPointF& a, const TPointF& b)
{
    return isSamePoint(a, b, kSameToHundredth);
}

bool sameEnds(const TKV_Path& a, const TKV_Path& b)
{
    return sameToHundredth(a.StartPt(), b.StartPt()) && sameToHundredth(a.EndPt(), b.EndPt());
}

bool exchangedEnds(const TKV_Path& a, const TKV_Path& b)
{
    return sameToHundredth(a.StartPt(), b.EndPt()) && sameToHundredth(a.EndPt(), b.StartPt());
}

// Two Bezier curves are the same curve when ends and control points agree, or when one runs
// the other way: ends exchanged and control points exchanged with them.
bool sameBezier(const TKV_Path& a, const TKV_Path& b)
{
    // The ends may differ by the tolerance of sameToHundredth, while the control points are
    // compared with the point type's own operator.
    if (sameEnds(a, b))
        return a.BezierCp1() == b.BezierCp1() && a.BezierCp2() == b.BezierCp2();
    if (exchangedEnds(a, b))
        return a.BezierCp1() == b.BezierCp2() && a.BezierCp2() == b.BezierCp1();
    return false;
}

bool rangesMeet(float lo1, float hi1, float lo2, float hi2)
{
    // Both limits are inclusive, so 0 to 2 and 2 to 5 meet.
    return lo1 <= hi2 && lo2 <= hi1;
}

} // namespace

const std::vector<TRectF>& TKV_Path::intervals() const
{
    // The segments are built on first use and kept until the flag is cleared. Code that changes
    // FData must clear it, and callers must not hold the returned reference across such a change,
    // because a rebuild refills the same vector.
    if (FIntervalsValid)
        return FIntervalsCache;
    // Flattens a copy, so that measuring leaves the shape's own outline as it is.
    TPathData flat = FData;
    flat.Flatten(kMeasureFlatness);
    FIntervalsCache.clear();
    FIntervalsCache.reserve(flat.elements().size());
    TPointF current;
    for (const TPathPoint& e : flat.elements()) {
        switch (e.Kind) {
        case TPathPointKind::MoveTo:
            // A move only sets the start of the next segment; the gap between two figures is not
            // measured.
            current = e.Point;
            break;
        case TPathPointKind::LineTo:
        case TPathPointKind::CurveTo: // not left after flattening
            FIntervalsCache.emplace_back(current, e.Point);
            current = e.Point;
            break;
        case TPathPointKind::Close:
            break;
        }
    }
    FIntervalsValid = true;
    return FIntervalsCache;
}

std::vector<TRectF> TKV_Path::getIntervals(bool DoReverse) const
{
    const std::vector<TRectF>& segments = intervals();
    if (!DoReverse)
        return segments;
    std::vector<TRectF> reversed;
    reversed.reserve(segments.size());
    // Both the order and the ends of each segment are swapped, so the result is again a connected
    // walk: (0,0)-(1,0), (1,0)-(1,2) becomes (1,2)-(1,0), (1,0)-(0,0).
    for (auto it = segments.rbegin(); it != segments.rend(); ++it)
        reversed.emplace_back(it->bottomRight(), it->topLeft());
    return reversed;
}

float TKV_Path::calcTotalLength() const
{
    double total = 0;
    for (const TRectF& segment : intervals())
        total += lengthOf(segment);
    return float(total);
}

float TKV_Path::calcLengthBetween(int fromIndex, int toIndex, int direction) const
{
    const int step = walkStep(direction);
    const bool awayFromTarget =
        (fromIndex < toIndex && step < 0) || (toIndex < fromIndex && step > 0);
    // Only an ellipse may be walked past its end. For other kinds a direction that leads away from
    // the target yields NaN, which callers must test for explicitly because it compares unequal
    // even to itself.
    if (awayFromTarget && FKind != TShapeKind::Ellipse)
        return std::numeric_limits<float>::quiet_NaN();

    const std::vector<TRectF>& segments = intervals();
    const int count = int(segments.size());
    const auto inside = [count](int i) { return i >= 0 && i < count; };
    double total = 0;
    // The segments at both indices count in full: from 1 to 3 the sum covers segments 1, 2 and 3.
    for (int i = fromIndex; inside(i); i += step) {
        total += lengthOf(segments[size_t(i)]);
        if (i == toIndex)
            return float(total);
    }
    // The walk left the list before reaching toIndex (a closed ellipse walked past its end):
    // go on from the other end.
    if (!inside(fromIndex) || !inside(toIndex))
        return float(total);
    // On an ellipse of 10 segments, walking forwards from 8 to 2 adds 8 and 9 above and then 0, 1
    // and 2 here.
    for (int i = step < 1 ? count - 1 : 0; inside(i); i += step) {
        total += lengthOf(segments[size_t(i)]);
        if (i == toIndex)
            break;
    }
    return float(total);
}

float TKV_Path::calcLengthFromAnIndex(int fromIndex, int direction) const
{
    const int step = walkStep(direction);
    TPathData flat = FData;
    flat.Flatten(kMeasureFlatness);
    const std::vector<TPathPoint>& points = flat.elements();
    const int count = int(points.size());
    double total = 0;
    // The index here counts path elements, not segments as in calcLengthBetween. The walk stops
    // when the next element would lie outside the list, so starting at the last one forwards, or
    // at an invalid index, gives 0.
    for (int i = fromIndex; i >= 0 && i < count && i + step >= 0 && i + step < count; i += step)
        total += distanceBetween(points[size_t(i)].Point, points[size_t(i + step)].Point);
    return float(total);
}

float TKV_Path::calcLengthFromAPoint(const TPointF& fromPt, int direction) const
{
    int k = 0;
    // A point off the outline gives 0. On success k indexes the same cached segments that are read
    // below.
    if (!isOnPath(fromPt, k))
        return 0;
    const int step = walkStep(direction);
    const std::vector<TRectF>& segments = intervals();
    const TRectF& first = segments[size_t(k)];
    // The segment under the point counts only from the point to the end that lies ahead: on (0,0)
    // to (10,0), the point (4,0) gives 6 forwards and 4 backwards.
    double total = distanceBetween(fromPt, step > 0 ? first.bottomRight() : first.topLeft());
    for (int i = k + step; i >= 0 && i < int(segments.size()); i += step)
        total += lengthOf(segments[size_t(i)]);
    return float(total);
}

// Of the segments that pass both tests, the one with an end closest to rp wins, and on a tie the
// earlier one. intervalIdx is written only when a segment is found.
bool TKV_Path::isOnPath(const TPointF& rp, int& intervalIdx) const
{
    const std::vector<TRectF>& segments = intervals();
    int best = -1;
    double bestNearness = 0;
    for (size_t i = 0; i < segments.size(); ++i) {
        const TRectF& segment = segments[i];
        const double length = lengthOf(segment);
        // distanceFromLine divides by the length, so segments without length must be skipped.
        if (length == 0)
            continue;
        const double toStart = distanceBetween(rp, segment.topLeft());
        const double toEnd = distanceBetween(rp, segment.bottomRight());
        // Not beyond the segment's ends (to the hundredth), and near the line through it.
        const float roundedLength = roundToHundredth(float(length));
        // For a point on the line this means lying between the ends: on a segment from 0 to 10, a
        // point at 12 is 12 away from the start and drops out.
        if (roundToHundredth(float(toStart)) > roundedLength ||
            roundToHundredth(float(toEnd)) > roundedLength)
            continue;
        // Written as a negated comparison so that a NaN distance is rejected as well.
        if (!(distanceFromLine(segment, rp, length) < double(kOnPathTolerance)))
            continue;
        const double nearness = std::min(toStart, toEnd);
        if (best < 0 || nearness < bestNearness) {
            best = int(i);
            bestNearness = nearness;
        }
    }
    if (best < 0)
        return false;
    intervalIdx = best;
    return true;
}

bool TKV_Path::isOnPath(const TPointF& rp) const
{
    int ignored = 0;
    return isOnPath(rp, ignored);
}

// Intersects the infinite lines through both shapes, so the point may lie outside either segment.
// It relies on the fields that calcLineParam sets, and leaves x and y untouched when it returns
// false.
bool TKV_Path::calcCrossPointWith(const TKV_Path& line2, float& x, float& y) const
{
    if ((FIsHorizontalLine && line2.FIsHorizontalLine) ||
        (FIsVerticalLine && line2.FIsVerticalLine))
        return false;
    const double a1 = FLine_param_a, b1 = FLine_param_b;
    const double a2 = line2.FLine_param_a, b2 = line2.FLine_param_b;
    // Slopes whose difference rounds to 0 count as parallel. This also keeps the divisors below
    // away from 0, since a horizontal line has slope 0.
    if (roundToHundredth(float(a2 - a1)) == 0)
        return false;
    double cx = 0, cy = 0;
    if (line2.FIsHorizontalLine) {
        cy = b2;
        cx = FIsVerticalLine ? double(FStartPt.x) : (cy - b1) / a1;
    } else if (line2.FIsVerticalLine) {
        // This line cannot be vertical here, as two vertical lines returned above, so a1 and b1
        // are a real slope and intercept.
        cx = line2.FStartPt.x;
        cy = a1 * cx + b1;
    } else if (FIsHorizontalLine) {
        cy = b1;
        cx = (cy - b2) / a2;
    } else if (FIsVerticalLine) {
        cx = FStartPt.x;
        cy = a2 * cx + b2;
    } else {
        // Solves a1 * x + b1 = a2 * x + b2: for y = x and y = -x + 4 this gives 4 / 2 = 2, and cy
        // is 2 as well.
        cx = (b2 - b1) / (a1 - a2);
        cy = a1 * cx + b1;
    }
    x = float(cx);
    y = float(cy);
    return true;
}

bool TKV_Path::calcCrossPointWith(const TKV_Path& line2, TPointF& pt) const
{
    return calcCrossPointWith(line2, pt.x, pt.y);
}

void TKV_Path::getFirstTwoPoints(TPointF& pt1, TPointF& pt2) const
{
    const std::vector<TPathPoint>& points = FData.elements();
    if (points.empty())
        return;
    pt1 = points.front().Point;
    // Skips repeats of the first point so that the pair has a direction. If no other point exists,
    // pt2 keeps the caller's value; an empty path leaves both unchanged.
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i].Point != pt1) {
            pt2 = points[i].Point;
            return;
        }
    }
}

void TKV_Path::getLastTwoPoints(TPointF& pt1, TPointF& pt2) const
{
    const std::vector<TPathPoint>& points = FData.elements();
    if (points.empty())
        return;
    pt2 = points.back().Point;
    // Searches backwards for the nearest point that differs from the last one. The pair stays in
    // path order, pt1 before pt2, and pt1 is left alone if all points coincide.
    for (size_t i = points.size() - 1; i-- > 0;) {
        if (points[i].Point != pt2) {
            pt1 = points[i].Point;
            return;
        }
    }
}

TRectF TKV_Path::getMinMaxRect() const
{
    bool any = false;
    TRectF box;
    for (const TPathPoint& e : FData.elements()) {
        if (e.Kind == TPathPointKind::Close)
            continue;
        // The first point starts the box; uniting with the default box instead could pull in a
        // place the outline never touches.
        box = any ? box.united(e.Point) : TRectF(e.Point, e.Point);
        any = true;
    }
    return box;
}

bool TKV_Path::isAPointInsideShape(const TPointF& pt) const
{
    return boundary().contains(pt);
}

bool TKV_Path::isInRect(const TPointF& rp) const
{
    // Tests the rectangle spanned by the two stored end points, not the outline's box, so the
    // bulge of an arc may reach outside it.
    return TRectF::fromPoints(FStartPt, FEndPt).contains(rp);
}

bool TKV_Path::inRange(const TPointF& rsp, const TPointF& rep, bool AllowPartial) const
{
    const TRectF r = TRectF::fromPoints(rsp, rep);
    const TRectF b = boundary();
    // Edges may coincide: a shape whose box equals the rectangle is inside it.
    if (!AllowPartial)
        return b.Left >= r.Left && b.Right <= r.Right && b.Top >= r.Top && b.Bottom <= r.Bottom;
    // Partly inside: the box and the rectangle share at least one point. A box that spans the
    // whole rectangle (a long line through a zoomed-in view) meets it too.
    return rangesMeet(b.Left, b.Right, r.Left, r.Right) &&
           rangesMeet(b.Top, b.Bottom, r.Top, r.Bottom);
}

bool TKV_Path::doesItIntersectWith(const TKV_Path& tp) const
{
    const TRectF b1 = boundary();
    const TRectF b2 = tp.boundary();
    // Compares boxes only, not outlines. A gap of 0.005 still counts as touching, while one of
    // 0.02 separates the shapes.
    const auto apart = [](float low, float high) {
        return double(high) - double(low) > kTouchingGap;
    };
    return !(apart(b1.Right, b2.Left) || apart(b2.Right, b1.Left) || apart(b1.Bottom, b2.Top) ||
             apart(b2.Bottom, b1.Top));
}

bool TKV_Path::isIdentical(const TKV_Path& p) const
{
    // The centre of a dot or an arc is the stored one (GetCenter finds nothing for them).
    // Shapes of an unknown tag are never identical, so the kinds alone decide about the tags.
    if (FKind != p.FKind)
        return false;
    switch (FKind) {
    case TShapeKind::Line:
        // Direction does not matter: a line drawn from the other end is the same line.
        return sameEnds(*this, p) || exchangedEnds(*this, p);
    case TShapeKind::Dot:
        return FCenter == p.FCenter;
    case TShapeKind::Ellipse:
        return FCenter == p.FCenter && FWidth == p.FWidth && FHeight == p.FHeight &&
               FRotation == p.FRotation;
    case TShapeKind::Hole:
        return FStartPt == p.FStartPt;
    case TShapeKind::Arc:
        return (sameEnds(*this, p) || exchangedEnds(*this, p)) &&
               sameToHundredth(FCenter, p.FCenter) && FWidth == p.FWidth && FHeight == p.FHeight;
    case TShapeKind::Bezier:
        return sameBezier(*this, p);
    case TShapeKind::Text:
    case TShapeKind::Other:
        // Shared data settles the question cheaply; the path texts are built only when the data is
        // not shared.
        return FData.sharesDataWith(p.FData) || FData.Data() == p.FData.Data();
    case TShapeKind::Unknown:
        break;
    }
    return false;
}

bool TKV_Path::fillPath() const
{
    const std::vector<TPathPoint>& points = FData.elements();
    // The last element alone decides, so an outline that merely returns to its start without a
    // Close does not count.
    return !points.empty() && points.back().Kind == TPathPointKind::Close;
}

float TKV_Path::findNearestBezierT(const TPointF& pt, TPointF& ActualPt) const
{
    double bestDistance = std::numeric_limits<double>::infinity();
    float bestT = 0;
    for (int i = 0; i <= kBezierSamples; ++i) {
        // Computed from i rather than by adding up steps, so no rounding error builds up and the
        // last sample is exactly 1.
        const float t = float(double(i) / kBezierSamples);
        // The points go in from end to start. The meaning of the returned t depends on this order,
        // so code that uses t must keep to it.
        const TPointF q(bezierValue(FEndPt.x, FBezierCp2.x, FBezierCp1.x, FStartPt.x, t),
                        bezierValue(FEndPt.y, FBezierCp2.y, FBezierCp1.y, FStartPt.y, t));
        const double dx = double(q.x) - pt.x, dy = double(q.y) - pt.y;
        const double distance = dx * dx + dy * dy;
        // Squared distances are enough for comparing. The strict test keeps the smallest t among
        // equally near samples, and ActualPt is the sampled point, not a refined one.
        if (distance < bestDistance) {
            bestDistance = distance;
            bestT = t;
            ActualPt = q;
        }
    }
    return bestT;
}
