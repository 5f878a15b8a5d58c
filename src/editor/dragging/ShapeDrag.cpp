/*
 * Carries the selected shapes along with the mouse from press to release. The constructor records
 * ids, groups and start poses and then floats the shapes, so each later change reaches them
 * through FEdit.floating. Every mouse step becomes a distance in drawing units plus a snap offset,
 * which moves the shapes and, if one is set, the rotation centre. At the release the shapes are
 * compared with their start poses, and the answer decides whether landing them makes an undo step.
 */
#include "editor/dragging/ShapeDrag.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/dragging/CircleTangentSnap.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/selection/Selection.h"
#include "editor/selection/ShapeMoves.h"
#include "editor/snapping/Snapping.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

#include <algorithm>
#include <cmath>

namespace {

// Dragged points snap to other shapes, and the leading grip point to the grid, within this many
// pixels.
constexpr float kDragSnapRadius = 3;
// A snap target this close (mm) is where the point already is.
constexpr float kAlreadyThere = 0.01f;

bool isCircle(const TKV_Path& shape)
{
    return shape.is(TShapeKind::Ellipse) && shape.hasCircleSize();
}

// Works in double so that the product with 100 keeps its precision. Ties go to the even hundredth
// in the default rounding mode: 0.125 gives 0.12.
float roundToHundredthPlain(float v)
{
    return float(std::nearbyint(double(v) * 100) / 100);
}

} // namespace

TShapeDrag::TShapeDrag(TEditor& editor, const TPointF& firstMousePos)
    : FEditor(editor), FFirstMousePos(firstMousePos), FEdit(editor.Document())
{
    for (const TKV_Path* shape : FEditor.Selection().getSelectedShapes(false, false))
        FMovedIds.push_back(shape->ID());
    const TDocument& document = FEditor.Document();
    for (const auto& owned : document.PathList().shapes()) {
        const TKV_Path& shape = *owned;
        if (!shape.Selected())
            continue;
        FSelectedIds.push_back(shape.ID());
        // Taken before the first step, because anythingMoved measures against these poses at the
        // release.
        FStartPoses.push_back(poseOf(shape));
        if (shape.GroupID() > 0 &&
            std::find(FGroupIds.begin(), FGroupIds.end(), shape.GroupID()) == FGroupIds.end())
            FGroupIds.push_back(shape.GroupID());
    }
    if (FSelectedIds.size() == 1) {
        if (const TKV_Path* only = document.findShapeByID(FSelectedIds.front());
            only && isCircle(*only))
            FSingleCircleId = only->ID();
    }
    // No records while the shapes move; the release finds them again.
    FEdit.floatShapes(FSelectedIds);
    FEditor.Snapping().Gestures().ShapeDragging = true;
    FEditor.Display().setShow_intersections(true);
    FEditor.Painter().setMovingShapes(FSelectedIds);
}

TShapeDrag::TPose TShapeDrag::poseOf(const TKV_Path& shape)
{
    // Fills TPose by position, so this order must follow the struct's fields. A field added there
    // also needs a term in isExactly, or a change in it alone would count as no move.
    return {shape.ID(),           shape.StartPt(),   shape.EndPt(),
            shape.storedCenter(), shape.BezierCp1(), shape.BezierCp2(),
            shape.Width(),        shape.Height(),    shape.SweepAngle()};
}

bool TShapeDrag::TPose::isExactly(const TPose& o) const
{
    return id == o.id && start.isExactly(o.start) && end.isExactly(o.end) &&
           centre.isExactly(o.centre) && cp1.isExactly(o.cp1) && cp2.isExactly(o.cp2) &&
           width == o.width && height == o.height && sweep == o.sweep;
}

// Searches in pixels but answers in drawing units. `offset` is written only on success; a target
// within 0.01 mm of `q` counts as no snap, so the caller goes on to its next candidate or the
// grid.
bool TShapeDrag::snapToShapes(const TPointF& q, TPointF& offset) const
{
    const TPointF screen = FEditor.View().realToScreen(q);
    TPointF e;
    if (!FEditor.Snapping().findSnapPoint(FEditor.PathList(), true, screen.x, screen.y,
                                          kDragSnapRadius, e, false) ||
        isSamePoint(e, q, kAlreadyThere))
        return false;
    offset = e - q;
    return true;
}

// Looks ahead: `delta` has not been applied yet, so each candidate is tested at its position after
// the step. Without a snap the result is a default TPointF, which has to be (0, 0).
TPointF TShapeDrag::snapOffset(const TPointF& delta) const
{
    const TRotationCentre& centre = FEditor.Selection().RotationCentre();
    TPointF s;
    if (!centre.Specified) {
        // The end of any moved shape that comes nearest to a target.
        bool found = false;
        double best = 0;
        for (const int id : FSelectedIds) {
            const TKV_Path* shape = FEditor.Document().findShapeByID(id);
            if (!shape || shape->is(TShapeKind::Hole))
                continue;
            for (const TPointF& point : {shape->StartPt(), shape->EndPt()}) {
                TPointF offset;
                if (!snapToShapes(point + delta, offset))
                    continue;
                // The smallest correction wins; on a tie the earlier shape in drawing order keeps
                // it.
                if (!found || offset.length() < best) {
                    found = true;
                    best = offset.length();
                    s = offset;
                }
            }
        }
        return s;
    }
    const TPointF q = centre.Point + delta;
    if (snapToShapes(q, s) || !FEditor.Display().ShowGrid())
        return s;
    // Snaps to grid crossings, not to single grid lines. With a tick of 5, (10.2, 4.9) rounds to
    // (10, 5), about 0.22 away; at 10 pixels per mm the radius is 3 / 10 = 0.3, so it snaps.
    // (10.2, 7) is 2 away from the same crossing and stays.
    const double tick = FEditor.Painter().GridTick();
    const TPointF g(float(std::nearbyint(double(q.x) / tick) * tick),
                    float(std::nearbyint(double(q.y) / tick) * tick));
    if ((g - q).length() < double(kDragSnapRadius) / FEditor.View().Scale().x)
        s = g - q;
    return s;
}

void TShapeDrag::dragSelectedShapes(TShiftState shift, const TPointF& pos)
{
    const TViewTransform& view = FEditor.View();
    // Measured from the dispatcher's last mouse position, which must still be the previous one
    // when this runs.
    TPointF delta =
        view.screenToReal(pos, false) - view.screenToReal(FEditor.Mouse().LastMousePos(), false);
    TPointF s;
    if (shift.testFlag(TShiftStateFlag::Shift)) {
        // Along one axis through the start: the other coordinate goes back to where it was.
        const TPointF m = pos - FFirstMousePos;
        // The axis is chosen anew at each step from the whole travel since the start; a tie goes
        // to horizontal. With FCumulative at (2.5, 0.4) and a horizontal travel, delta.y becomes
        // -0.4, which brings the sum back to 0.
        if (std::fabs(m.y) > std::fabs(m.x)) {
            delta.y = roundToHundredthPlain(delta.y);
            delta.x = -FCumulative.x;
        } else {
            delta.x = roundToHundredthPlain(delta.x);
            delta.y = -FCumulative.y;
        }
    } else {
        // Must run before the centre and the shapes move, since it adds `delta` to their positions
        // itself.
        s = snapOffset(delta);
    }
    // Sums the mouse's share only; the snap offset stays out, so the axis lock takes back mouse
    // movement alone.
    FCumulative += delta;
    TRotationCentre& centre = FEditor.Selection().RotationCentre();
    if (centre.Specified) {
        centre.Point += delta + s;
        FEditor.Snapping().Gestures().RotationCenter = centre.Point;
    }
    for (const int id : FMovedIds) {
        TKV_Path* shape = FEdit.floating(id);
        if (!shape)
            continue;
        TPointF offset = delta + s;
        if (id == FSingleCircleId) {
            // The tangent offset is found from the circle's position before this step and takes
            // the place of `s` instead of adding to it. It also applies under Shift, where `s` is
            // zero.
            if (const TCircleTangentSnap t = snapCircleTangentToLines(FEditor, *shape, nullptr);
                t.Found)
                offset = delta + t.Millimetres;
        }
        moveShape(FEditor, *shape, offset);
    }
}

void TShapeDrag::snapSingleCircleOntoLines()
{
    TKV_Path* circle = FEdit.floating(FSingleCircleId);
    if (!circle)
        return;
    const TCircleTangentSnap t = snapCircleTangentToLines(FEditor, *circle, nullptr);
    if (t.Found && !t.Millimetres.isZero())
        circle->drawEllipsePath(circle->GetCenter() + t.Millimetres, circle->Width(),
                                circle->Height());
}

bool TShapeDrag::anythingMoved() const
{
    // Compares end states, so a drag that returns exactly to its start counts as no move, and so
    // does a shape that can't be found any more.
    return std::any_of(FStartPoses.begin(), FStartPoses.end(), [this](const TPose& pose) {
        const TKV_Path* shape = FEditor.Document().findShapeByID(pose.id);
        return shape && !poseOf(*shape).isExactly(pose);
    });
}

void TShapeDrag::finish(bool placed)
{
    // Comes before anythingMoved, so that a circle shifted only by this last snap still counts as
    // moved.
    if (placed)
        snapSingleCircleOntoLines();
    const bool moved = anythingMoved();
    FEditor.Snapping().Gestures().ShapeDragging = false;
    for (const int group : FGroupIds)
        FEditor.Selection().resetGroupBoundary(group);
    FEditor.Painter().clearMovingShapes();
    // One undo step when anything moved; otherwise the records dropped at the start come back.
    FEdit.land(moved);
}
