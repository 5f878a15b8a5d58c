/*
 * Connection points take a shape's id and a place on it, a joint ties two of them together, and
 * the search crosses a joint by asking for the point opposite a vertex.
 */
#include "model/network/VertexNetworkRecords.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

bool endsLieOnOutline(const TKV_Path& shape)
{
    return shape.is(TShapeKind::Line) || shape.is(TShapeKind::Arc) || shape.is(TShapeKind::Bezier);
}

void TConnectionPointInfo::SetPoint(const TKV_Path& path, const TPointF& pt)
{
    PathID = path.ID();
    Point = pt;
    if (!endsLieOnOutline(path))
        return;
    // The start is tested first, so where both ends coincide only IsStartPt is set; flags are
    // never cleared, so pass a fresh record.
    if (isSamePoint(pt, path.StartPt(), kRouteEndTolerance))
        IsStartPt = true;
    else if (isSamePoint(pt, path.EndPt(), kRouteEndTolerance))
        IsEndPt = true;
}

void TConnectionPointInfo::SetPoint(const TKV_Path& path, const TIntersection& ict,
                                    const TPointF& pt)
{
    PathID = path.ID();
    Intersection = ict;
    Point = pt;
}

void TJointInfo::SetJoint(const TConnectionPointInfo* pt1, const TConnectionPointInfo* pt2)
{
    FPoints = {pt1, pt2};
    // Reads pt2, so it must not be null; FLength is left untouched.
    FPathID = pt2->PathID;
}

bool TJointInfo::hasPoint(int pathId, const TPointF& pt) const
{
    return pathId == FPathID && (isSamePoint(pt, FPoints[0]->Point, kRouteEndTolerance) ||
                                 isSamePoint(pt, FPoints[1]->Point, kRouteEndTolerance));
}

TPointF TJointInfo::getOpponent(const TPointF& pt) const
{
    // A point matching neither end also yields point 0: for (0,0) to (10,0), both (10,0) and (5,5)
    // give (0,0).
    return isSamePoint(pt, FPoints[0]->Point, kSameToHundredth) ? FPoints[1]->Point
                                                                : FPoints[0]->Point;
}

TRouteVertex::TRouteVertex(const TPointF& pt)
    : FPoint(roundToHundredth(pt.x), roundToHundredth(pt.y))
{
}
