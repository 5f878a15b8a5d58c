#pragma once

#include "model/intersections/Intersection.h"
#include "platform/PointF.h"

#include <cstdint>
#include <vector>

class TKV_Path;
class TShapeList;

// What one route network build asks of the drawing, answered without scanning every shape and
// intersection at every step: shape ends near a point (the ends sorted by grid cell),
// intersections at a point (sorted by their points to the hundredth) and the shapes that meet
// at the goal. The
// answers come in drawing order and list order, as a scan would give them. Only shapes with an
// id take part, since the network refers to shapes by id.
//
// Built over the drawing as it is; rebuild it after the drawing or its intersections change.
class TRouteLookup {
  public:
    TRouteLookup(const TShapeList& shapes, const TIntersections& intersections,
                 const TPointF& goal);

    // Lines, arcs and Bezier curves with an end within kRouteEndTolerance of pt.
    std::vector<const TKV_Path*> shapesEndingAt(const TPointF& pt) const;
    // The intersections at the same point as pt (to the hundredth).
    std::vector<const TIntersection*> intersectionsAt(const TPointF& pt) const;
    // The shapes of any type on whose outline pt lies (isOnPath).
    std::vector<const TKV_Path*> shapesThrough(const TPointF& pt) const;
    // The shape has an intersection within kRouteEndTolerance of the goal.
    bool meetsAtGoal(int shapeId) const;
    // The drawing's shape of that id, or null.
    const TKV_Path* shapeOf(int id) const;

  private:
    // Grid cell and drawing index of one shape end; sorted by cell.
    struct CellEntry {
        std::int64_t cx;
        std::int64_t cy;
        int shapeIndex;
    };
    // A point to the hundredth (the key of isSamePoint with tolerance 0) and the index of an
    // intersection there; sorted by point, then index.
    struct PointEntry {
        float x;
        float y;
        int intersectionIndex;
    };

    static std::int64_t cellOf(double v);
    void addEnd(const TPointF& end, int shapeIndex);

    const TShapeList& FShapes;
    const TIntersections& FIntersections;
    std::vector<CellEntry> FEnds;
    std::vector<PointEntry> FIntersectionPoints;
    std::vector<int> FGoalShapes; // sorted ids
};
