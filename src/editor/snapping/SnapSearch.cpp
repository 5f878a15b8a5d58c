// The snap search: the target nearest a canvas point within a radius.
#include "editor/document/Document.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/snapping/PickGeometry.h"
#include "editor/snapping/SnapState.h"
#include "editor/snapping/Snapping.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"

#include "editor/Editor.h"
#include "editor/tools/SelectTool.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Where a candidate stands in the search over the whole list: each shape's own points by its
// index, the extra snap targets right after the first shape that is not skipped, then the
// intersections by record, then the grid and the mandala's points.
using TSnapOrder = qint64;
TSnapOrder shapeOrder(int index)
{
    return 2 * TSnapOrder(index);
}
TSnapOrder extraTargetsOrder(int firstShape)
{
    return 2 * TSnapOrder(firstShape) + 1;
}
TSnapOrder intersectionOrder(int shapeCount, int record)
{
    return 2 * TSnapOrder(shapeCount) + 2 + record;
}
constexpr TSnapOrder kLastOrder = std::numeric_limits<TSnapOrder>::max();

// The nearest candidate so far. A candidate is taken when it lies within the radius but not at
// the point itself, and nearer than the one taken, or as near and earlier in the search over the
// whole list: of equally near candidates the first stays, in whatever order they are tried.
class TSnapCandidates {
  public:
    TSnapCandidates(const TPointF& center, double radius) : FCenter(center), FRadius(radius) {}

    void tryPoint(const TPointF& p, TSnapOrder order) { tryPoint(p, FRadius, order); }
    void tryPoint(const TPointF& p, double radius, TSnapOrder order)
    {
        const double d = pickDistance(FCenter, p);
        if (d > 0 && d <= radius && (!FTaken || d < FBest || (d == FBest && order < FOrder))) {
            FTaken = true;
            FBest = d;
            FOrder = order;
            FPoint = p;
        }
    }
    bool taken() const { return FTaken; }
    TPointF point() const { return FPoint; }
    // How far a candidate may lie and still be taken.
    double reach() const { return FTaken ? std::min(FBest, FRadius) : FRadius; }

  private:
    TPointF FCenter;
    double FRadius;
    bool FTaken = false;
    double FBest = 0;
    TSnapOrder FOrder = 0;
    TPointF FPoint;
};

bool isSkippedBySnapping(const TKV_Path& shape, bool excludeSelected, bool excludeHoles)
{
    return (excludeSelected && shape.Selected()) || shape.is(TShapeKind::Other) ||
           (excludeHoles && shape.is(TShapeKind::Hole));
}

void tryShape(TSnapCandidates& candidates, const TKV_Path& shape, int index)
{
    const TSnapOrder order = shapeOrder(index);
    if (shape.is(TShapeKind::Text)) {
        if (shape.TextRadius() > 0)
            candidates.tryPoint(shape.StartPt() + TPointF{shape.TextRadius(), 0}, order);
        return;
    }
    for (const TPointF& p : shape.getControlPoints(true, false))
        candidates.tryPoint(p, order);
    if (shape.is(TShapeKind::Bezier)) {
        candidates.tryPoint(shape.BezierCp1(), order);
        candidates.tryPoint(shape.BezierCp2(), order);
    }
}

TRectF squareOfReach(const TPointF& c, double reach)
{
    // A little more than the reach, so that rounding of the rectangle loses no point.
    const float margin = float(reach * 1.001 + 1e-4);
    return TRectF(c.x, c.y, c.x, c.y).inflated(margin, margin);
}

} // namespace

bool TSnapping::findSnapPoint(const TShapeList& list, bool excludeSelected, float x, float y,
                              float radiusPx, TPointF& pt, bool excludeHoles) const
{
    const TViewTransform& view = FEditor.View();
    const TPointF c = view.screenXYToReal(x, y, false);
    const double R = double(radiusPx) / view.Scale().x;
    TSnapCandidates candidates(c, R);
    const auto skipped = [&](int i) {
        return isSkippedBySnapping(*list.at(i), excludeSelected, excludeHoles);
    };

    // The extra snap targets count as tried after the first shape of the list that is not
    // skipped (after every such shape, but only the first time can change the answer); without
    // such a shape they are not tried.
    const std::vector<TPointF>& extraTargets = FEditor.Snap().snapPoints();
    if (!extraTargets.empty()) {
        int first = 0;
        while (first < list.Count() && skipped(first))
            ++first;
        if (first < list.Count()) {
            for (const TPointF& p : extraTargets)
                candidates.tryPoint(p, extraTargetsOrder(first));
        }
    }

    // The drawing's shapes nearest first, until no shape can hold a nearer point (grip points,
    // control points and the text's point lie in a shape's body); any other list in order.
    const TDocument& document = FEditor.Document();
    if (const TShapeBoxIndex* boxes = boxesOf(list)) {
        boxes->visitNearestFirst(c, R, [&](int i, double) {
            if (!skipped(i))
                tryShape(candidates, *list.at(i), i);
            return candidates.reach();
        });
    } else {
        for (int i = 0; i < list.Count(); ++i) {
            if (!skipped(i))
                tryShape(candidates, *list.at(i), i);
        }
    }

    // The intersections come after every shape: only a nearer one is taken.
    const TIntersections& intersections = document.Intersections();
    std::vector<int>& near = FScratch.intersections;
    intersectionIndex().query(squareOfReach(c, candidates.reach()), near);
    for (const int k : near) {
        const TIntersection& ict = intersections.at(k);
        if (excludeSelected) {
            const TKV_Path* s1 = document.findShapeByID(ict.PathID1);
            const TKV_Path* s2 = document.findShapeByID(ict.PathID2);
            if ((s1 && s1->Selected()) || (s2 && s2->Selected()))
                continue;
        }
        candidates.tryPoint(ict.Point, intersectionOrder(list.Count(), k));
    }

    // The grid, when nothing else is in reach. With the select tool it is offered only to the
    // gestures that place a point. In mandala mode the centre takes its place.
    if (!candidates.taken() && FGestures.MandalaCenter && !FGestures.MandalaCenterMoving) {
        candidates.tryPoint(*FGestures.MandalaCenter, kLastOrder);
    } else if (!candidates.taken() && FEditor.Display().ShowGrid() &&
               (!FEditor.Tools().isPressed(TSelectTool::toolName()) ||
                FGestures.ControlPointDragging || FGestures.EdgeDragging ||
                FGestures.MandalaCenterMoving)) {
        const double tick = FEditor.Painter().GridTick();
        const TPointF g(float(std::nearbyint(double(c.x) / tick) * tick),
                        float(std::nearbyint(double(c.y) / tick) * tick));
        candidates.tryPoint(g, FGestures.ShapeDragging ? R / 3 : R, kLastOrder);
    }
    for (const TPointF& p : FGestures.MandalaGuidePoints)
        candidates.tryPoint(p, kLastOrder);

    if (!candidates.taken())
        return false;
    pt = candidates.point();
    return true;
}
