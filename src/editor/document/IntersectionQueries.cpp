/*
 * Answers questions about a list of intersections by walking it front to back, changing neither
 * the list nor the shape. The plain lookups filter records by point or by shape id. The neighbour
 * searches come in two kinds: one measures length along the outline, for curved shapes, and the
 * other compares straight distances, which suits a line. Both fall back to the shape's own ends,
 * so a caller gets a usable point even with no records.
 */
#include "editor/document/IntersectionQueries.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

#include <algorithm>
#include <cmath>

std::vector<TIntersection> getIntersectionsAtPoint(const TIntersections& list, const TPointF& pt)
{
    std::vector<TIntersection> found;
    for (const TIntersection& ict : list)
        if (isSamePoint(ict.Point, pt, kSameToHundredth))
            found.push_back(ict);
    return found;
}

std::vector<TIntersection> getIntersectionsOfShape(const TIntersections& list, int shapeId)
{
    std::vector<TIntersection> found;
    for (const TIntersection& ict : list)
        if (ict.involves(shapeId))
            found.push_back(ict);
    return found;
}

void collectConnectedShapes(const TIntersections& list, int shapeId, std::vector<int>& shapeIds,
                            bool withCrossings)
{
    for (const TIntersection& ict : list) {
        if (!ict.involves(shapeId) || (ict.IsCrossing && !withCrossings))
            continue;
        const int other = ict.PathID1 == shapeId ? ict.PathID2 : ict.PathID1;
        // Ids already in the vector on entry count too, so repeated calls can grow one connected
        // set without duplicates.
        if (std::find(shapeIds.begin(), shapeIds.end(), other) == shapeIds.end())
            shapeIds.push_back(other);
    }
}

bool isPointOnPath(const TKV_Path& shape, const TPointF& pt)
{
    return shape.isOnPath(pt);
}

TPointF findNearestIntersectionAlongPath(const TIntersections& list, const TKV_Path& shape,
                                         int pathIndex, int direction)
{
    const TPointF fallback = direction < 1 ? shape.StartPt() : shape.EndPt();
    const auto& elements = shape.Data().elements();
    int from = 0;
    // The bounds are tested before the element is read; isOnPath then also sets the position from
    // which lengths are measured.
    if (pathIndex < 0 || size_t(pathIndex) >= elements.size() ||
        !shape.isOnPath(elements[size_t(pathIndex)].Point, from))
        return fallback;

    const TIntersection* best = nullptr;
    float bestLength = 0;
    for (const TIntersection& ict : list) {
        int to = 0;
        if (!ict.involves(shape.ID()) || !shape.isOnPath(ict.Point, to))
            continue;
        const float length = shape.calcLengthBetween(from, to, direction);
        // A NaN must not become the best: no later length would compare less than it, so every
        // later record would be skipped. Of equal lengths the first stays.
        if (std::isnan(length) || (best && !(length < bestLength)))
            continue;
        best = &ict;
        bestLength = length;
    }
    return best ? best->Point : fallback;
}

std::optional<TPointsOnBothSides> findNeighbourIntersections(const TIntersections& list,
                                                             const TKV_Path& shape)
{
    if (!shape.is(TShapeKind::Ellipse) && !shape.is(TShapeKind::Bezier) &&
        !shape.is(TShapeKind::Arc))
        return std::nullopt;
    const int clicked = shape.ClickedPathIndex();
    return TPointsOnBothSides{findNearestIntersectionAlongPath(list, shape, clicked, -1),
                              findNearestIntersectionAlongPath(list, shape, clicked, +1)};
}

TPointsOnBothSides findNearestPointsOnBothSides(const TIntersections& list, const TKV_Path& shape,
                                                const TPointF& pt)
{
    const TPointF start = shape.StartPt();
    TPointsOnBothSides nearest{start, shape.EndPt()};
    float startSideDistance = distanceOf(start, pt);
    float endSideDistance = distanceOf(nearest.endSide, pt);
    // Kept apart because startSideDistance shrinks. With the start at 0, the point at 40 and
    // records at 10 and 30, the first lowers it to 30; tested against that, the second would go to
    // the end side.
    const float startToPt = startSideDistance;
    for (const TIntersection& ict : list) {
        if (!ict.involves(shape.ID()))
            continue;
        const TPointF q = ict.Point;
        const float d = distanceOf(q, pt);
        // The first of equally near points stays.
        if (distanceOf(q, start) < startToPt) {
            if (d < startSideDistance) {
                nearest.startSide = q;
                startSideDistance = d;
            }
        } else if (d < endSideDistance) {
            // A record exactly at the point lands here, with distance 0.
            nearest.endSide = q;
            endSideDistance = d;
        }
    }
    return nearest;
}
