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

#include <cmath>

namespace {

// The nearest candidate so far. A candidate is taken when it lies within the radius but not at
// the point itself, and nearer than every one taken before: of equally near candidates the first
// stays.
class TSnapCandidates {
  public:
    TSnapCandidates(const TPointF& center, double radius) : FCenter(center), FRadius(radius) {}

    void tryPoint(const TPointF& p) { tryPoint(p, FRadius); }
    void tryPoint(const TPointF& p, double radius)
    {
        const double d = pickDistance(FCenter, p);
        if (d > 0 && d <= radius && (!FTaken || d < FBest)) {
            FTaken = true;
            FBest = d;
            FPoint = p;
        }
    }
    bool taken() const { return FTaken; }
    TPointF point() const { return FPoint; }

  private:
    TPointF FCenter;
    double FRadius;
    bool FTaken = false;
    double FBest = 0;
    TPointF FPoint;
};

bool isSkippedBySnapping(const TKV_Path& shape, bool excludeSelected, bool excludeHoles)
{
    return (excludeSelected && shape.Selected()) || shape.is(TShapeKind::Other) ||
           (excludeHoles && shape.is(TShapeKind::Hole));
}

void tryShape(TSnapCandidates& candidates, const TKV_Path& shape)
{
    if (shape.is(TShapeKind::Text)) {
        if (shape.TextRadius() > 0)
            candidates.tryPoint(shape.StartPt() + TPointF{shape.TextRadius(), 0});
        return;
    }
    for (const TPointF& p : shape.getControlPoints(true, false))
        candidates.tryPoint(p);
    if (shape.is(TShapeKind::Bezier)) {
        candidates.tryPoint(shape.BezierCp1());
        candidates.tryPoint(shape.BezierCp2());
    }
}

} // namespace

bool TSnapping::findSnapPoint(const TShapeList& list, bool excludeSelected, float x, float y,
                              float radiusPx, TPointF& pt, bool excludeHoles) const
{
    const TViewTransform& view = FEditor.View();
    const TPointF c = view.screenXYToReal(x, y, false);
    const double R = double(radiusPx) / view.Scale().x;
    TSnapCandidates candidates(c, R);

    const float margin = float(R * 1.001 + 1e-4);
    const TRectF reach = TRectF(c.x, c.y, c.x, c.y).inflated(margin, margin);
    std::vector<int> near;
    candidatesNear(list, reach, near);
    const auto skipped = [&](int i) {
        return isSkippedBySnapping(*list.at(i), excludeSelected, excludeHoles);
    };

    // The extra snap targets are tried after the candidates of every shape that is not skipped.
    // Only the first time can change the answer, so they are tried once: after the first such
    // shape of the list, which is before every shape in reach when it lies out of reach.
    const std::vector<TPointF>& extraTargets = FEditor.Snap().snapPoints();
    int firstInReach = list.Count();
    for (const int i : near) {
        if (!skipped(i)) {
            firstInReach = i;
            break;
        }
    }
    bool extrasFirst = false;
    if (!extraTargets.empty()) {
        for (int i = 0; i < firstInReach && !extrasFirst; ++i)
            extrasFirst = !skipped(i);
    }
    const bool extrasAfterFirstInReach = !extraTargets.empty() && !extrasFirst;
    const auto tryExtraTargets = [&] {
        for (const TPointF& p : extraTargets)
            candidates.tryPoint(p);
    };

    if (extrasFirst)
        tryExtraTargets();
    for (const int i : near) {
        if (skipped(i))
            continue;
        tryShape(candidates, *list.at(i));
        if (extrasAfterFirstInReach && i == firstInReach)
            tryExtraTargets();
    }

    const TDocument& document = FEditor.Document();
    const TIntersections& intersections = document.Intersections();
    intersectionIndex().query(reach, near);
    for (const int k : near) {
        const TIntersection& ict = intersections.at(k);
        if (excludeSelected) {
            const TKV_Path* s1 = document.findShapeByID(ict.PathID1);
            const TKV_Path* s2 = document.findShapeByID(ict.PathID2);
            if ((s1 && s1->Selected()) || (s2 && s2->Selected()))
                continue;
        }
        candidates.tryPoint(ict.Point);
    }

    // The grid, when nothing else is in reach. With the select tool it is offered only to the
    // gestures that place a point. In mandala mode the centre takes its place.
    if (!candidates.taken() && FGestures.MandalaCenter && !FGestures.MandalaCenterMoving) {
        candidates.tryPoint(*FGestures.MandalaCenter);
    } else if (!candidates.taken() && FEditor.Display().ShowGrid() &&
               (!FEditor.Tools().isPressed(TSelectTool::toolName()) ||
                FGestures.ControlPointDragging || FGestures.EdgeDragging ||
                FGestures.MandalaCenterMoving)) {
        const double tick = FEditor.Painter().GridTick();
        const TPointF g(float(std::nearbyint(double(c.x) / tick) * tick),
                        float(std::nearbyint(double(c.y) / tick) * tick));
        candidates.tryPoint(g, FGestures.ShapeDragging ? R / 3 : R);
    }
    for (const TPointF& p : FGestures.MandalaGuidePoints)
        candidates.tryPoint(p);

    if (!candidates.taken())
        return false;
    pt = candidates.point();
    return true;
}
