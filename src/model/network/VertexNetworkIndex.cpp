#include "model/network/VertexNetworkIndex.h"

#include "model/drawing/ShapeList.h"
#include "model/geometry/Geometry.h"
#include "model/network/VertexNetworkRecords.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Side of a grid cell of shape ends (mm). Much larger than the end tolerance, so a query looks
// at one cell, or at up to four near a cell border.
constexpr double kCellSize = 1.0;
// Cell coordinates are clamped here, so huge coordinates cannot overflow the integer; they
// share the outermost cells and are still tested exactly.
constexpr double kCellLimit = 1e15;
// isOnPath accepts points up to kOnPathTolerance from a segment and a little beyond its ends;
// boxes are widened by this before it is asked.
constexpr float kOnPathBoxSlack = 2 * kOnPathTolerance;

// + 0.0f turns -0 into +0, so that equal coordinates also sort alike.
float hundredths(float v)
{
    return roundToHundredth(v) + 0.0f;
}

} // namespace

TRouteLookup::TRouteLookup(const TShapeList& shapes, const TIntersections& intersections,
                           const TPointF& goal)
    : FShapes(shapes), FIntersections(intersections)
{
    for (int i = 0; i < shapes.Count(); ++i) {
        const TKV_Path& s = *shapes.at(i);
        if (s.ID() < 0 || !endsLieOnOutline(s))
            continue;
        addEnd(s.StartPt(), i);
        addEnd(s.EndPt(), i);
    }
    std::sort(FEnds.begin(), FEnds.end(), [](const CellEntry& a, const CellEntry& b) {
        return std::tie(a.cx, a.cy, a.shapeIndex) < std::tie(b.cx, b.cy, b.shapeIndex);
    });

    for (int i = 0; i < intersections.Count(); ++i) {
        const TIntersection& ict = intersections.at(i);
        // A non-finite point is the same point as nothing.
        if (ict.Point.isFinite())
            FIntersectionPoints.push_back({hundredths(ict.Point.x), hundredths(ict.Point.y), i});
        if (isSamePoint(ict.Point, goal, kRouteEndTolerance)) {
            FGoalShapes.push_back(ict.PathID1);
            FGoalShapes.push_back(ict.PathID2);
        }
    }
    std::sort(FIntersectionPoints.begin(), FIntersectionPoints.end(),
              [](const PointEntry& a, const PointEntry& b) {
                  return std::tie(a.x, a.y, a.intersectionIndex) <
                         std::tie(b.x, b.y, b.intersectionIndex);
              });
    std::sort(FGoalShapes.begin(), FGoalShapes.end());
}

std::int64_t TRouteLookup::cellOf(double v)
{
    return std::int64_t(std::clamp(std::floor(v / kCellSize), -kCellLimit, kCellLimit));
}

void TRouteLookup::addEnd(const TPointF& end, int shapeIndex)
{
    // A non-finite end is near nothing.
    if (end.isFinite())
        FEnds.push_back({cellOf(end.x), cellOf(end.y), shapeIndex});
}

std::vector<const TKV_Path*> TRouteLookup::shapesEndingAt(const TPointF& pt) const
{
    std::vector<const TKV_Path*> found;
    if (!pt.isFinite())
        return found;
    const double r = kRouteEndTolerance;
    std::vector<int> candidates;
    for (std::int64_t cx = cellOf(pt.x - r); cx <= cellOf(pt.x + r); ++cx) {
        for (std::int64_t cy = cellOf(pt.y - r); cy <= cellOf(pt.y + r); ++cy) {
            const auto cellLess = [](const CellEntry& a, const CellEntry& b) {
                return std::tie(a.cx, a.cy) < std::tie(b.cx, b.cy);
            };
            const auto [first, last] =
                std::equal_range(FEnds.begin(), FEnds.end(), CellEntry{cx, cy, 0}, cellLess);
            for (auto it = first; it != last; ++it)
                candidates.push_back(it->shapeIndex);
        }
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (int i : candidates) {
        const TKV_Path* s = FShapes.at(i);
        if (isSamePoint(s->StartPt(), pt, kRouteEndTolerance) ||
            isSamePoint(s->EndPt(), pt, kRouteEndTolerance))
            found.push_back(s);
    }
    return found;
}

std::vector<const TIntersection*> TRouteLookup::intersectionsAt(const TPointF& pt) const
{
    std::vector<const TIntersection*> found;
    // A non-finite point is the same point as nothing (and would match every entry here).
    if (!pt.isFinite())
        return found;
    const auto pointLess = [](const PointEntry& a, const PointEntry& b) {
        return std::tie(a.x, a.y) < std::tie(b.x, b.y);
    };
    const PointEntry key{hundredths(pt.x), hundredths(pt.y), 0};
    const auto [first, last] = std::equal_range(FIntersectionPoints.begin(),
                                                FIntersectionPoints.end(), key, pointLess);
    for (auto it = first; it != last; ++it)
        found.push_back(&FIntersections.at(it->intersectionIndex));
    return found;
}

std::vector<const TKV_Path*> TRouteLookup::shapesThrough(const TPointF& pt) const
{
    std::vector<const TKV_Path*> found;
    for (const auto& s : FShapes.shapes()) {
        if (s->ID() < 0)
            continue;
        const TRectF box = s->boundary().normalized().inflated(kOnPathBoxSlack, kOnPathBoxSlack);
        if (box.contains(pt) && s->isOnPath(pt))
            found.push_back(s);
    }
    return found;
}

bool TRouteLookup::meetsAtGoal(int shapeId) const
{
    return std::binary_search(FGoalShapes.begin(), FGoalShapes.end(), shapeId);
}

const TKV_Path* TRouteLookup::shapeOf(int id) const
{
    return FShapes.findShapeByID(id);
}
