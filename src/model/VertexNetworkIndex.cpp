#include "model/VertexNetworkIndex.h"

#include "model/Geometry.h"
#include "model/ShapeList.h"
#include "model/VertexNetworkRecords.h"

#include <algorithm>
#include <bit>
#include <cmath>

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

} // namespace

size_t TRouteLookup::HundredthsHash::operator()(const Hundredths& k) const
{
    // + 0.0f turns -0 into +0, which compares equal to it.
    const auto bx = std::bit_cast<std::uint32_t>(k.x + 0.0f);
    const auto by = std::bit_cast<std::uint32_t>(k.y + 0.0f);
    return (size_t(bx) << 32 | by) * 0x9E3779B97F4A7C15ull;
}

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
    for (int i = 0; i < intersections.Count(); ++i) {
        const TIntersection& ict = intersections.at(i);
        FIntersectionPoints[hundredthsOf(ict.Point)].push_back(i);
        if (isSamePoint(ict.Point, goal, kRouteEndTolerance)) {
            FGoalShapes.insert(ict.PathID1);
            FGoalShapes.insert(ict.PathID2);
        }
    }
}

TRouteLookup::Cell TRouteLookup::cellOf(double x, double y)
{
    const auto clamped = [](double v) {
        return std::int64_t(std::clamp(std::floor(v / kCellSize), -kCellLimit, kCellLimit));
    };
    return {clamped(x), clamped(y)};
}

TRouteLookup::Hundredths TRouteLookup::hundredthsOf(const TPointF& pt)
{
    return {roundToHundredth(pt.x), roundToHundredth(pt.y)};
}

void TRouteLookup::addEnd(const TPointF& end, int shapeIndex)
{
    // A non-finite end is near nothing.
    if (!end.isFinite())
        return;
    FEndCells[cellOf(end.x, end.y)].push_back(shapeIndex);
}

std::vector<const TKV_Path*> TRouteLookup::shapesEndingAt(const TPointF& pt) const
{
    std::vector<const TKV_Path*> found;
    if (!pt.isFinite())
        return found;
    const double r = kRouteEndTolerance;
    const Cell low = cellOf(pt.x - r, pt.y - r);
    const Cell high = cellOf(pt.x + r, pt.y + r);
    std::vector<int> candidates;
    for (std::int64_t cx = low.x; cx <= high.x; ++cx) {
        for (std::int64_t cy = low.y; cy <= high.y; ++cy) {
            const auto it = FEndCells.find({cx, cy});
            if (it != FEndCells.end())
                candidates.insert(candidates.end(), it->second.begin(), it->second.end());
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
    const auto it = FIntersectionPoints.find(hundredthsOf(pt));
    if (it == FIntersectionPoints.end())
        return found;
    for (int i : it->second)
        found.push_back(&FIntersections.at(i));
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
            found.push_back(s.get());
    }
    return found;
}

const TKV_Path* TRouteLookup::shapeOf(int id) const
{
    return FShapes.findShapeByID(id);
}
