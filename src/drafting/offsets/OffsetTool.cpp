/*
 * Previews the offsets of the selection and makes them on a click. A rebuild of the cache computes
 * the candidates for both sides of each selected shape, and chooseSides then points each entry at
 * the one for the cursor's side, which painting draws. Because a rebuild leaves the entries
 * without a pick, chooseSides has to run after it and before anything is drawn. The cache methods
 * are const and work on mutable fields, so that paintPreview can call them.
 */
#include "drafting/offsets/OffsetTool.h"

#include "drafting/offsets/OffsetShapes.h"
#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/selection/ClickSelection.h"
#include "editor/selection/Selection.h"
#include "editor/status/StatusInfo.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "model/drawing/ShapeList.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "platform/Canvas.h"
#include "platform/NumberText.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

// The handles of a previewed Bezier offset: blue lines and 4 x 4 pixel squares.
constexpr TAlphaColor kHandleColor = 0xFF0000FF;
constexpr float kHandleSquare = 4;

} // namespace

TToolTraits TOffsetTool::traits() const
{
    TToolTraits traits;
    traits.KeepsSelectionOnClick = true;
    traits.KeepsSelectionPens = true;
    return traits;
}

// Starts from an empty selection; the cache stays invalid until a mouse move, a release or a paint
// fills it.
void TOffsetTool::activate()
{
    FEditor.Selection().deselectAll();
    FCache.clear();
    FCacheValid = false;
}

void TOffsetTool::deactivate()
{
    FCache.clear();
    FCacheValid = false;
}

bool TOffsetTool::click(const TCanvasClick& click)
{
    // A click on a shape selects it; a click on empty canvas, or on templates and texts only,
    // makes the offsets.
    const std::vector<const TKV_Path*> hits = findShapesUnderClick(FEditor, click);
    if (std::any_of(hits.begin(), hits.end(), [](const TKV_Path* hit) {
            return !hit->is(TShapeKind::Other) && !hit->is(TShapeKind::Text);
        }))
        return false;
    makeOffsetShapes(FEditor, FDistance, FEditor.View().screenToReal(click.Pos, false));
    FEditor.Host().updateActionStates();
    // The selection is normally gone after the offsets are made, so the old previews must not be
    // reused; the next release, move or paint rebuilds them.
    FCacheValid = false;
    return true;
}

bool TOffsetTool::move(const TMouseEvent& event)
{
    refreshCacheIfStale();
    chooseSides(FEditor.View().screenToReal(event.Pos, false));
    return !FCache.empty();
}

// Rebuilds without testing for staleness, then picks sides from the last known mouse position,
// since no position is passed in.
void TOffsetTool::released()
{
    // The selection may have changed.
    rebuildCache();
    chooseSides(FEditor.View().screenToReal(FEditor.Mouse().LastMousePos(), false));
    FEditor.repaintOverlays();
}

void TOffsetTool::setNbOffsetDist(double distance)
{
    // A NaN compares false with both limits, so clamping would not bound it, and as it never
    // equals itself the cache would look stale at each check.
    if (!std::isfinite(distance))
        return;
    // For example 0 becomes 0.01 and 2500 becomes 1000.
    FDistance = std::clamp(distance, kMinDistance, kMaxDistance);
    // With no valid cache only the number is stored, and the next rebuild uses it. Otherwise the
    // changed distance itself makes the cache stale.
    if (FCacheValid) {
        refreshCacheIfStale();
        chooseSides(FEditor.View().screenToReal(FEditor.Mouse().LastMousePos(), false));
        FEditor.repaintOverlays();
    }
}

// The pointers belong to the cache and dangle after the next rebuild, so callers must not keep
// them.
std::vector<const TKV_Path*> TOffsetTool::previewShapes(const TPointF& M)
{
    refreshCacheIfStale();
    chooseSides(M);
    std::vector<const TKV_Path*> shapes;
    for (const TCachedOffset& entry : FCache) {
        if (entry.chosen)
            shapes.push_back(entry.chosen);
    }
    return shapes;
}

std::vector<int> TOffsetTool::selectedIds() const
{
    std::vector<int> ids;
    for (const TKV_Path* shape : FEditor.Selection().getSelectedShapes(true, true))
        ids.push_back(shape->ID());
    return ids;
}

void TOffsetTool::rebuildCache() const
{
    FCache.clear();
    FCacheSelection.clear();
    for (const TKV_Path* shape : FEditor.Selection().getSelectedShapes(true, true)) {
        // The ID is recorded even when the shape turns out to have no candidates and gets no
        // entry. Otherwise the list would differ from selectedIds() and the cache would be rebuilt
        // again and again.
        FCacheSelection.push_back(shape->ID());
        TCachedOffset entry;
        entry.candidates = makeOffsetCandidates(*shape, FDistance);
        if (!entry.candidates.plus && !entry.candidates.minus)
            continue;
        // Sides are chosen long after the rebuild, so the entry reads its own copy and does not
        // depend on the selected shape still existing.
        entry.source = shape->createCopy();
        FCache.push_back(std::move(entry));
    }
    FCacheValid = true;
    FCacheRevision = FEditor.PathList().GeometryRevision();
    FCacheDistance = FDistance;
}

void TOffsetTool::refreshCacheIfStale() const
{
    // The ID lists are compared in order, and that test comes last because it has to build a new
    // list.
    if (!FCacheValid || FCacheRevision != FEditor.PathList().GeometryRevision() ||
        FCacheDistance != FDistance || FCacheSelection != selectedIds())
        rebuildCache();
}

void TOffsetTool::chooseSides(const TPointF& M) const
{
    // The status line shows the mouse's distance from the last ellipse's centre.
    const TKV_Path* lastEllipse = nullptr;
    for (TCachedOffset& entry : FCache) {
        // Null when neither candidate is chosen; previewShapes and paintPreview skip such entries.
        entry.chosen = chooseOffset(*entry.source, entry.candidates, M);
        if (entry.source->is(TShapeKind::Ellipse))
            lastEllipse = entry.source.get();
    }
    // Without an ellipse in the cache the status text is left alone.
    if (lastEllipse) {
        const float radius = distanceOf(M, lastEllipse->storedCenter());
        FEditor.Status().setLengthText(
            FEditor.translate(QStringLiteral("radius"), QStringLiteral("Radius: ")) +
            numbertext::general15(double(radius)));
    }
}

void TOffsetTool::paintPreview(TCanvas& canvas) const
{
    if (!FCacheValid || FCacheSelection != selectedIds()) {
        // The rebuild dropped the earlier picks, so they are made again here; otherwise nothing
        // would be drawn until the mouse moved.
        rebuildCache();
        chooseSides(FEditor.View().screenToReal(FEditor.Mouse().LastMousePos(), false));
    }
    if (FCache.empty())
        return;
    const TViewTransform& view = FEditor.View();
    // Scales first and then shifts: with a scale of 4 and an offset of 100, x = 10 mm lands on
    // pixel 140. The path is mapped instead of the canvas, so the zoom does not widen the stroke.
    const QTransform toScreen(view.Scale().x, 0, 0, view.Scale().y, view.Offset().x,
                              view.Offset().y);
    canvas.save();
    canvas.setStrokeColor(FEditor.Display().BackgroundColors().StrokeDefs.OffsetTempColor);
    canvas.setStrokeDash(TStrokeDash::Solid);
    canvas.setStrokeThickness(1.0f);
    for (const TCachedOffset& entry : FCache) {
        if (!entry.chosen)
            continue;
        canvas.DrawPath(toScreen.map(entry.chosen->Data().toPainterPath()), 1.0);
        if (entry.chosen->is(TShapeKind::Bezier))
            paintBezierHandles(canvas, *entry.chosen);
    }
    canvas.restore();
}

void TOffsetTool::paintBezierHandles(TCanvas& canvas, const TKV_Path& curve) const
{
    const TViewTransform& view = FEditor.View();
    const TPointF start = view.realToScreen(curve.StartPt());
    const TPointF cp1 = view.realToScreen(curve.BezierCp1());
    const TPointF cp2 = view.realToScreen(curve.BezierCp2());
    const TPointF end = view.realToScreen(curve.EndPt());
    // The outline colour is set once before the loop in paintPreview, so the handle colour must
    // not leak into the next offset.
    canvas.save();
    canvas.setStrokeColor(kHandleColor);
    canvas.DrawLine(start, cp1);
    canvas.DrawLine(end, cp2);
    // Centres the square on its control point: one at (50, 80) gives a square from (48, 78) to
    // (52, 82).
    const float half = kHandleSquare / 2;
    for (const TPointF& cp : {cp1, cp2})
        canvas.DrawRect(TRectF(cp.x - half, cp.y - half, cp.x + half, cp.y + half));
    canvas.restore();
}
