/*
 * Chooses the grip points to mark near the cursor during drawing, end dragging or work around a
 * rotation centre, and paints them as dots. Following the mouse recomputes and stores the marks
 * and tells whether anything changed; painting draws what was stored. Both test the option, the
 * Ctrl key and the gestures, so marks left over from a finished gesture are not drawn. Following
 * the mouse can also move the sticky point in the shared snap state.
 */
#include "editor/snapping/SnapHighlights.h"

#include "editor/Editor.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/settings/KV_Options.h"
#include "editor/snapping/SnapState.h"
#include "editor/snapping/Snapping.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "model/geometry/Geometry.h"
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Marks are shown when one of them lies this close to the cursor point (pixels).
constexpr double kHighlightReach = 150;
// The mouse this close to a template's or text's grip point takes the snap target there (pixels).
constexpr double kGripCatch = 2;
constexpr float kMarkRadius = 7;
constexpr float kMarkThickness = 2;

constexpr TAlphaColor kYellow = 0xFFFFFF00;
constexpr TAlphaColor kOrange = 0xFFFFA500;
constexpr TAlphaColor kGreen = 0xFF008000;

double canvasDistance(const TPointF& a, const TPointF& b)
{
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

} // namespace

bool TSnapHighlights::isDrawing() const
{
    const TSnapGestures& gestures = FEditor.Snapping().Gestures();
    // During a shape drag the pressed tool does not count as drawing, so cursorPoint can fall
    // through to the rotation centre.
    const bool drawTool = !gestures.ShapeDragging && FEditor.Tools().pressed().traits().DrawsShapes;
    return gestures.HasClickedPoints || FEditor.Display().ShowRuler() || drawTool;
}

bool TSnapHighlights::isWanted() const
{
    const TSnapGestures& gestures = FEditor.Snapping().Gestures();
    return gestures.RotationCenter || gestures.EdgeDragging || isDrawing();
}

bool TSnapHighlights::isCtrlHeld() const
{
    return FEditor.Mouse().LastShiftState().testFlag(TShiftStateFlag::Ctrl);
}

// The order matters: a dragged end uses the sticky point if there is one, other end dragging and
// drawing use the snapped mouse position, and the rotation centre comes last. The second test also
// returns when no centre is set, which makes the final dereference valid.
TPointF TSnapHighlights::cursorPoint(const TPointF& screen) const
{
    const TSnapGestures& gestures = FEditor.Snapping().Gestures();
    const TSnapState& snap = FEditor.Snap();
    if (gestures.EdgeDragging && snap.StickyExists())
        return snap.StickyPoint();
    if (gestures.EdgeDragging || isDrawing() || !gestures.RotationCenter)
        return FEditor.View().screenToReal(screen, true);
    return *gestures.RotationCenter;
}

bool TSnapHighlights::followMouse(const TPointF& screen)
{
    // Stays empty when the conditions below fail, so the old marks are cleared and the change is
    // reported.
    std::vector<TSnapHighlight> marks;
    bool stickyMoved = false;
    if (FEditor.IsCreated() && FEditor.Options().FHighlightSnapTargets && !isCtrlHeld() &&
        isWanted()) {
        const TViewTransform& view = FEditor.View();
        const TPointF p = cursorPoint(screen);
        const TPointF ps = view.realToScreen(p);
        bool isOtherOrText = false;
        // A pixel more than the reach, so that no grip point on the canvas within it is missed.
        const std::vector<TPointF> grips = FEditor.Snapping().gripPointsWithin(
            p, (kHighlightReach + 1) / view.Scale().x, isOtherOrText);
        // One grip point in reach is enough to mark all the returned ones, including those farther
        // off. The search above works in drawing units: at scale 2 its limit is 151 / 2 = 75.5.
        const bool inReach = std::any_of(grips.begin(), grips.end(), [&](const TPointF& g) {
            return canvasDistance(view.realToScreen(g), ps) < kHighlightReach;
        });
        TSnapState& snap = FEditor.Snap();
        for (const TPointF& grip : inReach ? grips : std::vector<TPointF>()) {
            TPointF e = grip;
            if (isOtherOrText) {
                // Template paths are no snap targets of their own; at their grip point the
                // cursor takes the snap target found there.
                const TPointF sp = view.realToScreen(grip);
                const TPointF z = view.screenToReal(sp, true);
                // The sticky point moves only if one already exists, snapping leads away from the
                // grip point, and the mouse is within 2 pixels of it.
                if (snap.StickyExists() && !isSamePoint(z, grip, kSameToHundredth) &&
                    canvasDistance(sp, screen) < kGripCatch) {
                    // Compared before setSticky, since afterwards the two would no longer differ.
                    // An earlier move in the same loop is remembered.
                    stickyMoved = stickyMoved || !snap.StickyPoint().isExactly(z);
                    snap.setSticky(z);
                    e = z;
                }
            }
            marks.push_back({e, isSamePoint(e, p, kSameToHundredth)});
        }
    }
    // A moved sticky point counts as a change even when the marks are equal. The comparison has to
    // come before the new marks are moved into FMarks.
    const bool changed = stickyMoved || marks != FMarks;
    FMarks = std::move(marks);
    return changed;
}

void TSnapHighlights::paint(TCanvas& canvas, const TPaintTarget& target) const
{
    // The conditions are tested again because they can change after followMouse stored the marks.
    // Printed output gets no marks.
    if (target.IsPrinting || FMarks.empty() || !FEditor.Options().FHighlightSnapTargets ||
        isCtrlHeld() || !isWanted())
        return;
    const TAlphaColor atCursor = FEditor.Display().IsBlackBackgroundMode() ? kYellow : kOrange;
    canvas.setStrokeDash(TStrokeDash::Solid);
    canvas.setStrokeThickness(kMarkThickness);
    for (const TSnapHighlight& mark : FMarks) {
        const TAlphaColor color = mark.AtCursor ? atCursor : kGreen;
        canvas.setStrokeColor(color);
        canvas.setFillColor(color);
        // Marks are kept in drawing coordinates and converted here with the target's view. The
        // radius is added after that, so a dot is 14 across at any zoom.
        const TPointF c = target.View->realToScreen(mark.Point);
        canvas.DrawEllipse(
            QRectF(c.x - kMarkRadius, c.y - kMarkRadius, 2 * kMarkRadius, 2 * kMarkRadius));
    }
}
