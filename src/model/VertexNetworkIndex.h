#pragma once

#include "model/Intersection.h"
#include "platform/PointF.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TKV_Path;
class TShapeList;

// What one route network build asks of the drawing, answered without scanning every shape and
// intersection at every step: shape ends near a point (a grid of the ends), intersections at a
// point (a hash of their points to the hundredth) and the shapes that meet at the goal. The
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
    bool meetsAtGoal(int shapeId) const { return FGoalShapes.contains(shapeId); }
    // The drawing's shape of that id, or null.
    const TKV_Path* shapeOf(int id) const;

  private:
    struct Cell {
        std::int64_t x;
        std::int64_t y;
        bool operator==(const Cell& o) const { return x == o.x && y == o.y; }
    };
    struct CellHash {
        size_t operator()(const Cell& c) const
        {
            return size_t(c.x) * 0x9E3779B97F4A7C15ull ^ size_t(c.y) * 0xC2B2AE3D27D4EB4Full;
        }
    };
    // A point to the hundredth, the key of isSamePoint with tolerance 0.
    struct Hundredths {
        float x;
        float y;
        bool operator==(const Hundredths& o) const { return x == o.x && y == o.y; }
    };
    struct HundredthsHash {
        size_t operator()(const Hundredths& k) const;
    };

    static Cell cellOf(double x, double y);
    static Hundredths hundredthsOf(const TPointF& pt);
    void addEnd(const TPointF& end, int shapeIndex);

    const TShapeList& FShapes;
    const TIntersections& FIntersections;
    std::unordered_map<Cell, std::vector<int>, CellHash> FEndCells; // -> shape indices
    std::unordered_map<Hundredths, std::vector<int>, HundredthsHash> FIntersectionPoints;
    std::unordered_set<int> FGoalShapes;
};
