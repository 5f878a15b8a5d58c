/*
 * A left press that hits a control point becomes the shared Dragged record, and the lifetime of
 * the gesture object then brackets the drag: the constructor raises the editor's drag settings and
 * the destructor takes them back. No drawing data changes while the mouse moves. The release turns
 * the last mouse position into a drawing point and hands it to one edit.
 */
#include "editor/controlpoints/ControlPointGesture.h"

#include "editor/Editor.h"
#include "editor/controlpoints/BezierControlPoints.h"
#include "editor/controlpoints/ControlPointState.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/snapping/Snapping.h"
#include "editor/view/ViewTransform.h"

TControlPointDragGesture::TControlPointDragGesture(TEditor& editor,
                                                   std::shared_ptr<TControlPointState> state)
    : FEditor(editor), FState(std::move(state))
{
    FState->Dragged.IsBezierEditing = true;
    FEditor.Snapping().Gestures().ControlPointDragging = true;
    FEditor.Painter().setMovingShapes({FState->Dragged.PathID});
}

TControlPointDragGesture::~TControlPointDragGesture()
{
    // Resetting here rather than in release() also covers a gesture that is destroyed without a
    // release.
    FState->Dragged = {};
    FEditor.Snapping().Gestures().ControlPointDragging = false;
    FEditor.Painter().clearMovingShapes();
}

TGestureEnd TControlPointDragGesture::release(const TMouseEvent& event)
{
    // The copy keeps the curve id and side for the edit. The shared flag drops before the edit
    // runs, so a repaint during it draws the curve from the drawing and no longer at the mouse.
    const TBezierEditingInfo dragged = FState->Dragged;
    FState->Dragged.IsBezierEditing = false;
    const TMouseDispatcher& mouse = FEditor.Mouse();
    if (!mouse.isClickWithoutMove(event.Pos)) {
        const TPointF point = FEditor.View().screenToReal(mouse.LastMousePos(), true);
        TBezierControlPoints(FEditor).finishDrag(dragged, point,
                                                 event.Shift.testFlag(TShiftStateFlag::Shift));
    }
    return TGestureEnd::Done;
}

std::unique_ptr<IMouseGesture> TControlPointDragSource::startOnPress(const TMouseEvent& event)
{
    // Cleared ahead of the button test, so a press that starts no drag forgets the target too. The
    // right click that opens the popup sets it again afterwards.
    FState->Target = {};
    if (event.Button != TMouseButton::Left || !FEditor.IsCreated())
        return nullptr;
    const TBezierEditingInfo hit =
        TBezierControlPoints(FEditor).findBezierControlPointAt(event.Pos.x, event.Pos.y);
    if (!hit.found())
        return nullptr;
    // Must be stored before the gesture is built, because its constructor reads the curve id from
    // the shared state.
    FState->Dragged = hit;
    return std::make_unique<TControlPointDragGesture>(FEditor, FState);
}
