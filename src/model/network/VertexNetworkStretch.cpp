// The stretch of a shape between two points on it: its length, and its outline for drawing.
//
// Both place the two points along the shape's flattened segments in the same way, so the
// outline drawn for a joint is always as long as the joint.
#include "model/drawing/ShapeList.h"
#include "model/geometry/Geometry.h"
#include "model/network/VertexNetwork.h"
#include "model/shape/KV_Path.h"

#include <algorithm>
#include <cmath>

namespace {

// A segment holds a point when the point is no farther from either of the segment's ends than
// the segment is long.
bool segmentHolds(const TPointF& start, const TPointF& end, float length, const TPointF& pt)
{
    return length >= distanceOf(start, pt) && length >= distanceOf(end, pt);
}

// The stretch runs between the shape's own two ends (within the end tolerance).
bool joinsOwnEnds(const TKV_Path& p, const TPointF& a, const TPointF& b)
{
    const auto at = [](const TPointF& x, const TPointF& y) {
        return isSamePoint(x, y, kRouteEndTolerance);
    };
    return endsLieOnOutline(p) &&
           ((at(p.StartPt(), a) && at(p.EndPt(), b)) || (at(p.StartPt(), b) && at(p.EndPt(), a)));
}

// Where two points lie along a shape's outline, as distances from its start.
struct TStretchPositions {
    float from = -1;
    float to = -1;
    float total = 0;
    // The stretch is the whole outline (the points could not be told apart).
    bool whole() const { return from == to; }
    float length() const { return whole() ? total : std::fabs(to - from); }
};

// Each point is placed on the last segment that holds it (so on a closed outline its start is
// placed at the end). A point that no segment holds is placed at the start, or, when neither
// is held, the first at the end.
TStretchPositions positionsAlong(const TKV_Path& p, const TPointF& fromPt, const TPointF& toPt)
{
    TStretchPositions pos;
    double walked = 0;
    for (const TRectF& segment : p.intervals()) {
        const TPointF start = segment.topLeft(), end = segment.bottomRight();
        const float f = distanceOf(start, end);
        if (!(f > 0))
            continue;
        if (segmentHolds(start, end, f, fromPt))
            pos.from = float(distanceOf(start, fromPt) + walked);
        if (segmentHolds(start, end, f, toPt))
            pos.to = float(distanceOf(start, toPt) + walked);
        walked += f;
    }
    pos.total = float(walked);
    if (pos.from < 0)
        pos.from = pos.to < 0 ? pos.total : 0;
    if (pos.to < 0)
        pos.to = 0;
    return pos;
}

// The outline between two positions along the shape, from the lower to the higher.
TPathData outlineBetween(const TKV_Path& p, float low, const TPointF& lowPt, float high,
                         const TPointF& highPt)
{
    TPathData stretch;
    stretch.MoveTo(lowPt);
    double walked = 0;
    TPointF last = lowPt;
    for (const TRectF& segment : p.intervals()) {
        const TPointF start = segment.topLeft(), end = segment.bottomRight();
        const float f = distanceOf(start, end);
        if (!(f > 0))
            continue;
        const double startAt = walked;
        walked += f;
        if (walked <= low)
            continue;
        if (walked >= high)
            break;
        if (startAt > low && !start.isExactly(last))
            stretch.MoveTo(start); // the outline has a gap here
        stretch.LineTo(end);
        last = end;
    }
    stretch.LineTo(highPt);
    return stretch;
}

} // namespace

float TVertexNetwork::calcPathLen(const TKV_Path& p, const TPointF& FromPt, const TPointF& ToPt,
                                  float& Len2FromPt, float& Len2ToPt)
{
    if (p.is(TShapeKind::Line)) {
        Len2FromPt = distanceOf(p.StartPt(), FromPt);
        Len2ToPt = distanceOf(p.StartPt(), ToPt);
        return distanceOf(FromPt, ToPt);
    }
    if (joinsOwnEnds(p, FromPt, ToPt))
        return p.calcTotalLength();
    const TStretchPositions pos = positionsAlong(p, FromPt, ToPt);
    Len2FromPt = pos.from;
    Len2ToPt = pos.to;
    return pos.length();
}

std::unique_ptr<TKV_Path> TJointInfo::getActualPath(const TShapeList& shapes) const
{
    const TKV_Path* shape = shapes.findShapeByID(FPathID);
    if (!shape)
        return nullptr;
    std::unique_ptr<TKV_Path> copy = shape->createCopy();
    const TPointF p0 = Points(0).Point, p1 = Points(1).Point;
    if (joinsOwnEnds(*shape, p0, p1))
        return copy;
    if (shape->is(TShapeKind::Line)) {
        TPathData stretch;
        stretch.MoveTo(p0);
        stretch.LineTo(p1);
        copy->setData(stretch);
        copy->setStartPt(p0);
        copy->setEndPt(p1);
        return copy;
    }
    const TStretchPositions pos = positionsAlong(*shape, p0, p1);
    if (pos.whole())
        return copy;
    // In the shape's own direction, whichever joint point comes first along it.
    const bool p0First = pos.from < pos.to;
    const TPointF lowPt = p0First ? p0 : p1, highPt = p0First ? p1 : p0;
    copy->setData(outlineBetween(*shape, std::min(pos.from, pos.to), lowPt,
                                 std::max(pos.from, pos.to), highPt));
    copy->setStartPt(lowPt);
    copy->setEndPt(highPt);
    return copy;
}
