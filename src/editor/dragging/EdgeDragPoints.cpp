/*
 * Works out where the dragged ends and the sweep of a shape would lie, without changing the shape.
 * calcEdgeDraggingPoints starts from the stored values, takes one target point from the snap state
 * or the mouse, and applies it for each grabbed end by the rules of the shape's kind, with
 * calcArcSweepFromDrag handling arcs. Live painting and the final rebuild both use it, so a change
 * here alters both.
 */
#include "editor/dragging/EdgeDragPoints.h"

#include "editor/Editor.h"
#include "editor/dragging/EdgeDragState.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/ViewTransform.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

#include <cmath>

namespace {

// The point `length` mm from `from` in the direction from `a` towards `b`.
TPointF alongDirection(const TPointF& from, const TPointF& a, const TPointF& b, double length)
{
    // Only the direction comes from a and b: from (0, 0), heading from (0, 0) towards (3, 4) with
    // length 10, the result is (6, 8).
    const TPointF u = calcUnitVector(a, b);
    return {float(from.x + u.x * length), float(from.y + u.y * length)};
}

} // namespace

float calcArcSweepFromDrag(const TPointF& fixed, TPointF& moving, bool invert, const TKV_Path& arc,
                           bool ctrlHeld)
{
    const TPointF c = arc.storedCenter();
    double a = calcAngleBetween(calcUnitVector(c, fixed), calcUnitVector(c, moving));
    if (!ctrlHeld) {
        // 44.3 lies 0.7 from 45 and becomes 45; 47.05 is too far from 45 but within 0.1 of 47 and
        // becomes 47; 47.3 stays as it is.
        const double toFive = 5 * std::nearbyint(a / 5);
        if (std::fabs(a - toFive) < 1)
            a = toFive;
        else if (std::fabs(a - std::nearbyint(a)) < 0.1)
            a = std::nearbyint(a);
    }
    // The fixed end is rotated both ways, and the result nearer the dragged point supplies both
    // the sign and the new position. On a tie the positive rotation wins.
    const TPointF q1 = rotatePoint(fixed, c, float(a));
    const TPointF q2 = rotatePoint(fixed, c, float(-a));
    if (pointDistance(moving, q2) < pointDistance(moving, q1)) {
        a = -a;
        moving = q2;
    } else {
        moving = q1;
    }
    // So far the angle runs from the fixed end to the moving one. With the start dragged the end
    // is the fixed one, so the sweep from start to end has the opposite sign.
    if (invert)
        a = -a;
    // A stored sweep of 90 turns -30 into 330, and a stored -90 turns 30 into -330. A stored sweep
    // of zero leaves the angle alone.
    const float stored = arc.SweepAngle();
    if (stored > 0 && a < 0)
        a += 360;
    else if (stored < 0 && a > 0)
        a -= 360;
    return float(a);
}

TEdgeDragPoints calcEdgeDraggingPoints(const TEditor& editor, const TEdgeDragState& drag,
                                       const TKV_Path& shape)
{
    TEdgeDragPoints points{shape.StartPt(), shape.EndPt(), shape.SweepAngle()};
    if (!drag.EdgeDragging || shape.GroupID() != 0)
        return points;
    const TShiftState shiftState = editor.Mouse().LastShiftState();
    const bool shift = shiftState.testFlag(TShiftStateFlag::Shift);
    const bool ctrl = shiftState.testFlag(TShiftStateFlag::Ctrl);
    const TSnapState& snap = editor.Snap();
    const TPointF p = snap.StickyExists() && !ctrl
                          ? snap.StickyPoint()
                          : editor.View().screenToReal(editor.Mouse().LastMousePos(), false);
    const TPointF storedStart = shape.StartPt();
    const TPointF storedEnd = shape.EndPt();
    // When both ends of a shape were grabbed, the later entry overwrites the points of the earlier
    // one.
    for (const TEdgeDraggingInfo& entry : drag.DraggingEdges) {
        if (entry.FKVPath != shape.ID())
            continue;
        if (entry.FDraggingStartPt) {
            points.Start = p;
            points.End = storedEnd;
            switch (shape.Kind()) {
            case TShapeKind::Ellipse:
                // The start of an ellipse is its centre, so the corner moves by the same amount
                // and the size stays.
                points.End = p + (storedEnd - storedStart);
                break;
            case TShapeKind::Arc:
                points.Sweep = calcArcSweepFromDrag(points.End, points.Start, true, shape, ctrl);
                break;
            case TShapeKind::Line:
                // The length is the plain distance to the target, not a projection, so a target
                // behind the fixed end still gives a line in the stored direction.
                if (shift)
                    points.Start =
                        alongDirection(points.End, storedEnd, storedStart, pointDistance(points.End, p));
                break;
            default:
                break;
            }
        } else if (entry.FDraggingEndPt) {
            points.Start = storedStart;
            points.End = p;
            switch (shape.Kind()) {
            case TShapeKind::Arc:
                points.Sweep = calcArcSweepFromDrag(points.Start, points.End, false, shape, ctrl);
                break;
            case TShapeKind::Ellipse:
                if (shift) {
                    // The distance becomes the diagonal of a square: 10 gives about 7.07 for both
                    // half sizes. The corner is placed towards positive x and y whichever corner
                    // was grabbed.
                    const double t = pointDistance(points.Start, p) / std::sqrt(2.0);
                    points.End = {float(points.Start.x + t), float(points.Start.y + t)};
                }
                break;
            case TShapeKind::Line:
                if (shift)
                    points.End = alongDirection(points.Start, storedStart, storedEnd,
                                                pointDistance(points.Start, p));
                break;
            default:
                break;
            }
        }
    }
    return points;
}
