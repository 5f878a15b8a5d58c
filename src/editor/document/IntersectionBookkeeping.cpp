#include "editor/document/IntersectionBookkeeping.h"

#include "model/drawing/ShapeBoxIndex.h"
#include "model/drawing/ShapeList.h"
#include "model/geometry/Geometry.h"
#include "model/geometry/PerpendicularFoot.h"
#include "model/intersections/IntersectionFinder.h"
#include "model/intersections/SearchBudget.h"
#include "model/shape/KV_Path.h"

#include <algorithm>
#include <cmath>

namespace {

// A tangent meets the circle within this (mm).
constexpr double kCircleTolerance = TKV_Path::kCircleTolerance;
// An end lies on a circle when its squared distance from the centre is this close to r² (mm²).
constexpr double kEndOnCircleSquared = 0.28;
// General meeting points this close to a circle's end or tangent record are the same point (mm).
constexpr float kNearCircleRecord = 0.3f;
// Two circles farther apart than this many times the sum of their radii are not compared.
constexpr double kCircleGapFactor = 1.1;
// Shapes whose index boxes lie farther apart than this cannot meet (mm). The finder compares
// nothing beyond 0.1 mm (plus rounding); an end on a circle or a tangent foot lies within a few
// hundredths more of the circle's box. The margin only adds candidates, never records.
constexpr float kPairReach = 0.5f;

bool isFinite(const TRectF& box)
{
    return std::isfinite(box.Left) && std::isfinite(box.Top) && std::isfinite(box.Right) &&
           std::isfinite(box.Bottom);
}

// Shapes that have no intersections at all.
bool meetsNothing(const TKV_Path& s)
{
    return s.is(TShapeKind::Hole) || s.is(TShapeKind::Text) || s.is(TShapeKind::Other) ||
           s.is(TShapeKind::Dot);
}

// The records of a single shape also leave out dimension lines (the recalculation lets them join
// other shapes' ends).
bool isLeftOutOfShapeRecords(const TKV_Path& s)
{
    return meetsNothing(s) || s.IsDimensionLine();
}

bool isLineBezierOrArc(const TKV_Path& s)
{
    return s.is(TShapeKind::Line) || s.is(TShapeKind::Bezier) || s.is(TShapeKind::Arc);
}

// An arc stores its radius as width, an ellipse its diameter.
double circleRadiusOf(const TKV_Path& circle)
{
    return circle.is(TShapeKind::Arc) ? double(circle.Width()) : double(circle.Width()) / 2;
}

// The ends of `shape` that lie on the circle, then, with fewer than two, where a line touches a
// circle: each added to the list and returned.
std::vector<TIntersection> circleEndRecords(const TKV_Path& shape, const TKV_Path& circle,
                                            TIntersections& list)
{
    std::vector<TIntersection> found;
    const auto file = [&](const TPointF& pt) {
        found.push_back({pt, shape.ID(), circle.ID(), false});
        list.Add(found.back());
    };
    const double r = circleRadiusOf(circle);
    const TPointF c = circle.storedCenter();
    for (const TPointF& p : {shape.StartPt(), shape.EndPt()}) {
        const double dx = double(p.x) - c.x;
        const double dy = double(p.y) - c.y;
        if (std::fabs(dx * dx + dy * dy - r * r) < kEndOnCircleSquared && circle.isOnPath(p))
            file(p);
    }
    if (found.size() >= 2)
        return found;
    if (circle.is(TShapeKind::Ellipse) && shape.is(TShapeKind::Line)) {
        TPointF dir, foot;
        float dist = 0;
        if (calcPerpendicularFoot(c, shape, dir, foot, dist) &&
            std::fabs(double(dist) - r) <= kCircleTolerance)
            file(foot);
    }
    return found;
}

// Pairs one shape with the others of a drawing, one at a time.
class TShapePairing {
  public:
    TShapePairing(const TShapeList& drawing, TIntersections& list, const TKV_Path& shape,
                  TSearchBudget* budget = nullptr)
        : FDrawing(drawing), FList(list), FShape(shape), FLayer(shape.LayerID()),
          FIndependent(drawing.IsIndependentLayer(shape.LayerID())), FBudget(budget)
    {
    }

    void pairWith(const TKV_Path& other)
    {
        if (&other == &FShape || isLeftOutOfShapeRecords(other) ||
            !FDrawing.layerVisible(other.LayerID()))
            return;
        if (other.LayerID() != FLayer &&
            (FIndependent || FDrawing.IsIndependentLayer(other.LayerID())))
            return;

        std::vector<TIntersection> circleRecords;
        if (isLineBezierOrArc(FShape) && isCircleLike(other))
            circleRecords = circleEndRecords(FShape, other, FList);
        else if (isLineBezierOrArc(other) && isCircleLike(FShape))
            circleRecords = circleEndRecords(other, FShape, FList);
        if (circleRecords.size() >= 2)
            return;
        for (const TIntersection& ict : calcIntersections(other, FShape, nullptr, false, FBudget)) {
            const bool nearCircleRecord = std::any_of(
                circleRecords.begin(), circleRecords.end(), [&ict](const TIntersection& r) {
                    return isSamePoint(r.Point, ict.Point, kNearCircleRecord);
                });
            if (!nearCircleRecord)
                FList.Add(ict);
        }
    }

  private:
    const TShapeList& FDrawing;
    TIntersections& FList;
    const TKV_Path& FShape;
    int FLayer;
    bool FIndependent;
    TSearchBudget* FBudget;
};

// Two circles too far apart to meet.
bool areFarApartCircles(const TKV_Path& a, const TKV_Path& b)
{
    if (!isCircleLike(a) || !isCircleLike(b))
        return false;
    const TPointF ca = a.storedCenter();
    const TPointF cb = b.storedCenter();
    const double d = std::hypot(double(ca.x) - cb.x, double(ca.y) - cb.y);
    return d > kCircleGapFactor * (std::fabs(circleRadiusOf(a)) + std::fabs(circleRadiusOf(b)));
}

} // namespace

bool isCircleLike(const TKV_Path& shape)
{
    return (shape.is(TShapeKind::Ellipse) || shape.is(TShapeKind::Arc)) && shape.hasCircleSize();
}

void calcIntersectionsOfShape(const TShapeList& drawing, TIntersections& list,
                              const TKV_Path& shape, const TShapeBoxIndex* broadPhase)
{
    if (isLeftOutOfShapeRecords(shape))
        return;
    TShapePairing pairing(drawing, list, shape);
    const TRectF reach = TShapeBoxIndex::reachBoxOf(shape);
    if (!broadPhase || broadPhase->count() != drawing.Count() || !isFinite(reach)) {
        for (const auto& other : drawing.shapes())
            pairing.pairWith(*other);
        return;
    }
    std::vector<int> candidates;
    broadPhase->query(reach.inflated(kPairReach, kPairReach), candidates);
    for (const int index : candidates)
        pairing.pairWith(*drawing.at(index));
}

void calcIntersectionsOfShape(const TShapeList& drawing, const std::vector<const TKV_Path*>& shapes,
                              TIntersections& list, const TKV_Path& shape, TSearchBudget* budget)
{
    if (isLeftOutOfShapeRecords(shape))
        return;
    TShapePairing pairing(drawing, list, shape, budget);
    for (const TKV_Path* other : shapes)
        if (other)
            pairing.pairWith(*other);
}

void recalcIntersections(const TShapeList& drawing, TIntersections& list,
                         const TShapeBoxIndex* broadPhase)
{
    list.Clear();
    const int n = drawing.Count();
    const bool useIndex = broadPhase && broadPhase->count() == n;
    std::vector<int> candidates;
    for (int i = 0; i + 1 < n; ++i) {
        const TKV_Path& first = *drawing.at(i);
        if (meetsNothing(first))
            continue;
        const auto pairWith = [&](int j) {
            const TKV_Path& second = *drawing.at(j);
            if (meetsNothing(second) || areFarApartCircles(first, second))
                return;
            for (const TIntersection& ict : calcIntersections(first, second, &drawing, false))
                list.Add(ict);
        };
        if (useIndex && isFinite(broadPhase->boxOf(i))) {
            broadPhase->query(broadPhase->boxOf(i).inflated(kPairReach, kPairReach), candidates);
            for (auto it = std::upper_bound(candidates.begin(), candidates.end(), i);
                 it != candidates.end(); ++it)
                pairWith(*it);
        } else {
            for (int j = i + 1; j < n; ++j)
                pairWith(j);
        }
    }
}

bool calcIntersectionsOfAppendedShapes(const TShapeList& drawing, TIntersections& list, int first,
                                       const TShapeBoxIndex* broadPhase)
{
    TSearchBudget budget(kDrawingSearchTests);
    const int n = drawing.Count();
    const bool useIndex = broadPhase && broadPhase->count() == n;
    std::vector<int> candidates;
    for (int k = std::max(first, 0); k < n; ++k) {
        const TKV_Path& shape = *drawing.at(k);
        if (isLeftOutOfShapeRecords(shape))
            continue;
        TShapePairing pairing(drawing, list, shape, &budget);
        const TRectF reach = TShapeBoxIndex::reachBoxOf(shape);
        if (useIndex && isFinite(reach)) {
            broadPhase->query(reach.inflated(kPairReach, kPairReach), candidates);
            for (const int index : candidates) {
                if (index >= k)
                    break;
                pairing.pairWith(*drawing.at(index));
            }
        } else {
            for (int index = 0; index < k; ++index)
                pairing.pairWith(*drawing.at(index));
        }
        if (budget.spent())
            return false;
    }
    return true;
}
