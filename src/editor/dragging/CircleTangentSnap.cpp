#include "editor/dragging/CircleTangentSnap.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/view/ViewTransform.h"
#include "model/geometry/Geometry.h"
#include "model/geometry/PerpendicularFoot.h"
#include "model/shape/KV_Path.h"
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// A circle snaps onto a line within this many pixels.
constexpr double kTangentSnapRadius = 8;
constexpr float kCircleSizeTolerance = 0.001f;
constexpr TAlphaColor kGuideColor = 0xFFFF0000;
constexpr float kGuideThickness = 1.5f;
constexpr TAlphaColor kTouchColor = 0xFFEE82EE;
constexpr double kTouchMarkRadius = 4;
constexpr float kTouchTolerance = 0.01f;
// Searches of the broad phase that grow their reach before looking at every shape.
constexpr int kReachSteps = 10;
constexpr double kReachGrowth = 4;

struct TNearLine {
    int index = -1;
    float dist = 0;
};

// The offset after a line of the drawing (by index) added to it.
struct TContribution {
    int index = 0;
    TPointF tm;
};

// A square about p that holds every segment with a point within halfSide of p, or a foot on it
// (a foot counts as on a line a little beyond its ends).
TRectF squareAround(const TPointF& p, double halfSide)
{
    const float h = float((halfSide + 2 * kOnPathTolerance) * 1.001 + 1e-4);
    return TRectF(p.x, p.y, p.x, p.y).inflated(h, h);
}

// The search over the unselected lines of the drawing for one circle.
class TTangentSearch {
  public:
    TTangentSearch(const TEditor& editor, const TKV_Path& circle)
        : FView(editor.View()), FDocument(editor.Document()), FDrawing(FDocument.PathList()),
          FScale(FView.Scale().x), FRadius(circle.Width() / 2), FCentre(circle.storedCenter())
    {
    }

    // The offsets of the lines within 8 pixels, in drawing order.
    void findOffset(TCircleTangentSnap& snap)
    {
        // A line adds to the offset only when it passes within r + 8 pixels + 2 |tm| of the
        // centre, |tm| being the largest offset on the way; the reach grows until it covers that.
        double tmReach = 2 * kTangentSnapRadius / FScale;
        for (int step = 0;; ++step) {
            const bool everyShape = step == kReachSteps;
            candidates(FRadius + kTangentSnapRadius / FScale + 2 * tmReach, everyShape);
            const double largest = addOffsets(snap);
            if (everyShape || largest <= tmReach)
                return;
            tmReach = 2 * largest;
        }
    }

    // The two lines whose feet (from the centre moved by the offset reached at each line) lie
    // nearest.
    void findGuideLines(TCircleTangentSnap& snap)
    {
        double tmReach = 0;
        for (const TContribution& c : FContributions)
            tmReach = std::max(tmReach, c.tm.length());
        double reach = std::max(double(FRadius), 2 * kTangentSnapRadius / FScale);
        for (int step = 0;; ++step) {
            const bool everyShape = step == kReachSteps;
            candidates(reach + tmReach, everyShape);
            TNearLine nearest, second;
            for (const int i : FNear) {
                TPointF u, f;
                float dist = 0;
                if (!isTarget(i) ||
                    !calcPerpendicularFoot(FCentre + offsetBefore(i), *FDrawing.at(i), u, f, dist))
                    continue;
                if (nearest.index < 0 || dist < nearest.dist) {
                    second = nearest;
                    nearest = {i, dist};
                } else if (second.index < 0 || dist < second.dist) {
                    second = {i, dist};
                }
            }
            // A line farther than the reach has its foot outside the searched square.
            if (everyShape || int(FNear.size()) == FDrawing.Count() ||
                (second.index >= 0 && second.dist <= reach)) {
                snap.NearestLineId = nearest.index >= 0 ? FDrawing.at(nearest.index)->ID() : -1;
                snap.SecondLineId = second.index >= 0 ? FDrawing.at(second.index)->ID() : -1;
                return;
            }
            reach *= kReachGrowth;
        }
    }

  private:
    bool isTarget(int i) const
    {
        const TKV_Path& shape = *FDrawing.at(i);
        return shape.is(TShapeKind::Line) && !shape.Selected();
    }

    void candidates(double reach, bool everyShape)
    {
        if (everyShape) {
            FNear.resize(size_t(FDrawing.Count()));
            std::iota(FNear.begin(), FNear.end(), 0);
            return;
        }
        FDocument.shapeIndex().query(squareAround(FCentre, reach), FNear);
    }

    // Adds the offsets of the candidate lines; returns the largest offset on the way (mm).
    double addOffsets(TCircleTangentSnap& snap)
    {
        snap = TCircleTangentSnap();
        FContributions.clear();
        double largest = 0;
        for (const int i : FNear) {
            if (!isTarget(i))
                continue;
            TPointF u, f;
            float dist = 0;
            if (!calcPerpendicularFoot(FCentre + snap.Millimetres, *FDrawing.at(i), u, f, dist))
                continue;
            const TPointF q = FCentre + u * FRadius;
            if ((f - q).length() * FScale >= kTangentSnapRadius)
                continue;
            const TPointF fs = FView.realToScreen(f);
            const TPointF qs = FView.realToScreen(q) + snap.Pixels;
            const float g = float((fs - qs).length());
            if (FRadius > dist)
                snap.Pixels -= u * g;
            else
                snap.Pixels += u * g;
            snap.Millimetres = snap.Pixels / float(FScale);
            snap.Found = true;
            FContributions.push_back({i, snap.Millimetres});
            largest = std::max(largest, snap.Millimetres.length());
        }
        return largest;
    }

    // The offset the loop over the drawing holds when it reaches the line at `index`.
    TPointF offsetBefore(int index) const
    {
        const auto after =
            std::lower_bound(FContributions.begin(), FContributions.end(), index,
                             [](const TContribution& c, int i) { return c.index < i; });
        return after == FContributions.begin() ? TPointF() : std::prev(after)->tm;
    }

    const TViewTransform& FView;
    const TDocument& FDocument;
    const TShapeList& FDrawing;
    const double FScale;
    const float FRadius;
    const TPointF FCentre;
    std::vector<int> FNear;
    std::vector<TContribution> FContributions;
};

void paintGuide(TCanvas& canvas, const TViewTransform& view, const TPointF& centre,
                const TCircleTangentSnap& snap, const TKV_Path& line, float radius)
{
    TPointF dir, foot;
    float dist = 0;
    calcPerpendicularFoot(centre + snap.Millimetres, line, dir, foot, dist);
    const TPointF from = view.realToScreen(centre) + snap.Pixels;
    const TPointF to = view.realToScreen(foot);
    canvas.setStrokeColor(kGuideColor);
    canvas.setStrokeDash(TStrokeDash::Dot);
    canvas.setStrokeThickness(kGuideThickness);
    canvas.DrawLine(from, to, 1.0);
    if (std::fabs(dist - radius) <= kTouchTolerance) {
        canvas.setFillColor(kTouchColor);
        canvas.FillEllipse(QRectF(to.x - kTouchMarkRadius, to.y - kTouchMarkRadius,
                                  2 * kTouchMarkRadius, 2 * kTouchMarkRadius),
                           1.0);
    }
}

} // namespace

TCircleTangentSnap snapCircleTangentToLines(const TEditor& editor, const TKV_Path& circle,
                                            TCanvas* canvas)
{
    TCircleTangentSnap snap;
    if (!circle.is(TShapeKind::Ellipse) ||
        std::fabs(circle.Width() - circle.Height()) > kCircleSizeTolerance)
        return snap;
    TTangentSearch search(editor, circle);
    search.findOffset(snap);
    if (!canvas)
        return snap;
    search.findGuideLines(snap);
    const TAlphaColor stroke = canvas->strokeColor();
    const float thickness = canvas->strokeThickness();
    const TShapeList& drawing = editor.Document().PathList();
    for (const int id : {snap.NearestLineId, snap.SecondLineId}) {
        if (const TKV_Path* line = drawing.findShapeByID(id))
            paintGuide(*canvas, editor.View(), circle.storedCenter(), snap, *line,
                       circle.Width() / 2);
    }
    canvas->setStrokeColor(stroke);
    canvas->setStrokeThickness(thickness);
    return snap;
}
