/*
 * Writes the outcome of an end drag into the document. finishEdgeDrag must run while EdgeDragging
 * is set and the list is filled, because calcEdgeDraggingPoints otherwise returns the stored
 * points; clearDraggingEdges therefore comes after it. Inside one edit each shape is registered,
 * then rebuilt by kind, then the edit is committed.
 */
#include "editor/dragging/EdgeDrag.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/dragging/EdgeDragPoints.h"
#include "editor/dragging/EdgeDragState.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/DisplayToggles.h"
#include "model/shape/KV_Path.h"

#include <cmath>

namespace {

void rebuild(TEditor& editor, const TEdgeDragState& drag, TKV_Path& shape)
{
    const TEdgeDragPoints p = calcEdgeDraggingPoints(editor, drag, shape);
    switch (shape.Kind()) {
    case TShapeKind::Bezier:
        // The shifts are measured from the stored ends before the path is redrawn. An end dragged
        // from (0, 0) to (3, 1) carries its control point by (3, 1), while the control point of
        // the resting end shifts by zero.
        if (editor.Mouse().LastShiftState().testFlag(TShiftStateFlag::Shift))
            shape.drawBezierPath(p.Start, shape.BezierCp1(), shape.BezierCp2(), p.End);
        else
            shape.drawBezierPath(p.Start, shape.BezierCp1() + (p.Start - shape.StartPt()),
                                 shape.BezierCp2() + (p.End - shape.EndPt()), p.End);
        break;
    case TShapeKind::Line:
        shape.drawLinePath(p.Start, p.End);
        break;
    case TShapeKind::Ellipse:
        // Start is the centre and End a corner, so the differences are half sizes: centre (10, 10)
        // and corner (14, 13) give width 8 and height 6.
        shape.drawEllipsePath(p.Start, 2 * std::fabs(p.Start.x - p.End.x),
                              2 * std::fabs(p.Start.y - p.End.y));
        break;
    case TShapeKind::Hole:
        shape.createStichPath(p.Start, shape.StitchInversed(), shape.PrickingIron(),
                              shape.Rotation(), 0);
        break;
    case TShapeKind::Arc:
        shape.drawArcPath(shape.storedCenter(), {shape.Width(), shape.Height()}, p.Start, p.End,
                          p.Sweep);
        break;
    case TShapeKind::Dot:
        shape.drawDotPath(p.Start, editor.Display().BackgroundColors().StrokeDefs.DotRadius);
        break;
    default:
        break;
    }
}

} // namespace

void finishEdgeDrag(TEditor& editor, const TEdgeDragState& drag)
{
    TDocumentEdit edit(editor.Document());
    // Every dragged shape loses its intersections before any of them changes.
    for (const TEdgeDraggingInfo& entry : drag.DraggingEdges)
        edit.change(entry.FKVPath);
    for (const TEdgeDraggingInfo& entry : drag.DraggingEdges) {
        if (TKV_Path* shape = edit.change(entry.FKVPath))
            rebuild(editor, drag, *shape);
    }
    edit.commit();
}

void clearDraggingEdges(TEditor& editor, TEdgeDragState& drag)
{
    drag.DraggingEdges.clear();
    editor.Snap().clearSnapPoints();
}
