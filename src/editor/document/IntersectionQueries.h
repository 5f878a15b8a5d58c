#pragma once

#include "model/intersections/Intersection.h"
#include "platform/PointF.h"

#include <optional>
#include <vector>

class TKV_Path;

// Questions the tools ask of a list of intersections (usually the drawing's). The answers are
// copies of the records, in list order; shapes are named by id.

// The records at the point, to the hundredth of a millimetre.
std::vector<TIntersection> getIntersectionsAtPoint(const TIntersections& list, const TPointF& pt);
// The records that have the shape as one of their two.
std::vector<TIntersection> getIntersectionsOfShape(const TIntersections& list, int shapeId);
// Appends to `shapeIds` the other shape of every record of the shape, once each; crossings only
// `withCrossings`, otherwise only joins and touching ends.
void collectConnectedShapes(const TIntersections& list, int shapeId, std::vector<int>& shapeIds,
                            bool withCrossings);

// The point lies within 0.1 mm of the shape's outline and not beyond its pieces' ends.
bool isPointOnPath(const TKV_Path& shape, const TPointF& pt);

// The nearest points on either side of a point of a shape.
struct TPointsOnBothSides {
    TPointF startSide; // towards the shape's start
    TPointF endSide;   // towards its end
};

// Of the shape's records that lie on it, the one nearest along the shape to the point of its
// outline (`Data`) at `pathIndex`, walking towards the end (direction +1) or the start (-1).
// Without one: the shape's start when direction < 1, else its end.
TPointF findNearestIntersectionAlongPath(const TIntersections& list, const TKV_Path& shape,
                                         int pathIndex, int direction);
// For an ellipse, Bezier or arc: the nearest records along it on both sides of the piece the hit
// test marked (ClickedPathIndex), else its ends. None for other types.
std::optional<TPointsOnBothSides> findNeighbourIntersections(const TIntersections& list,
                                                             const TKV_Path& shape);
// For a line and a point on it: the shape's records and ends sorted to the start side (nearer
// to the start than the point is) or the end side; on each side the one nearest the point.
TPointsOnBothSides findNearestPointsOnBothSides(const TIntersections& list, const TKV_Path& shape,
                                                const TPointF& pt);
