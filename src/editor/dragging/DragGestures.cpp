#include "editor/dragging/DragGestures.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/dragging/EdgeDrag.h"
#include "editor/dragging/EdgeDragState.h"
#include "editor/dragging/Grabbing.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/selection/Selection.h"
#include "editor/snapping/SnapState.h"
#include "editor/snapping/Snapping.h"
#include "editor/tools/SelectTool.h"
#include "editor/view/DisplayToggles.h"
#include "model/shape/KV_Path.h"

#include <algorithm>

namespace {

// A rotation centre that the user did not set goes with the drag it led.
void clearAutomaticRotationCentre(TEditor& editor)
{
    TRotationCentre& centre = editor.Selection().RotationCentre();
    if (centre.ManuallySet)
        return;
    centre.Specified = false;
    editor.Snapping().Gestures().RotationCenter.reset();
}

// A mode that acts on every release (corner rounding) ends when shapes start to move; the select
// tool takes over with the selection as it is.
void leaveModeThatEndsOnDrag(TEditor& editor)
{
    if (editor.Tools().pressed().traits().EndsWhenShapesAreDragged)
        editor.sbToolsClick(TSelectTool::toolName());
}

std::vector<int> shapeIdsOf(const TEditor& editor, const std::vector<TEdgeDraggingInfo>& edges)
{
    std::vector<int> ids;
    for (const auto& owned : editor.Document().PathList().shapes()) {
        const int id = owned->ID();
        if (std::any_of(edges.begin(), edges.end(),
                        [id](const TEdgeDraggingInfo& e) { return e.FKVPath == id; }))
            ids.push_back(id);
    }
    return ids;
}

} // namespace

// ---- end drag ----

TEdgeDragGesture::TEdgeDragGesture(TEditor& editor, std::shared_ptr<TEdgeDragState> drag)
    : FEditor(editor), FDrag(std::move(drag))
{
    FDrag->EdgeDragging = true;
    FEditor.Snapping().Gestures().EdgeDragging = true;
    // A line's free end is offered the tangent points to the circles.
    const TEdgeDraggingInfo& first = FDrag->DraggingEdges.front();
    if (const TKV_Path* shape = FEditor.Document().findShapeByID(first.FKVPath);
        shape && shape->is(TShapeKind::Line))
        FEditor.Snapping().addTangentSnapPoints(first.FDraggingStartPt ? shape->EndPt()
                                                                       : shape->StartPt());
    FEditor.Display().setShow_intersections(true);
    FEditor.Painter().setMovingShapes(shapeIdsOf(FEditor, FDrag->DraggingEdges));
}

bool TEdgeDragGesture::move(const TMouseEvent&)
{
    return true;
}

TGestureEnd TEdgeDragGesture::release(const TMouseEvent& event)
{
    const bool moved = !FEditor.Mouse().isClickWithoutMove(event.Pos);
    FEditor.Snapping().Gestures().EdgeDragging = false;
    clearAutomaticRotationCentre(FEditor);
    FEditor.Painter().clearMovingShapes();
    if (moved)
        finishEdgeDrag(FEditor, *FDrag);
    endDrag();
    return moved ? TGestureEnd::Done : TGestureEnd::ClickFollows;
}

TGestureEscape TEdgeDragGesture::escape()
{
    FEditor.Snapping().Gestures().EdgeDragging = false;
    clearAutomaticRotationCentre(FEditor);
    FEditor.Painter().clearMovingShapes();
    endDrag();
    FEditor.Tools().pressed().cancel();
    FEditor.Selection().deselectAll();
    FEditor.repaintCanvas();
    return TGestureEscape::Cancelled;
}

void TEdgeDragGesture::endDrag()
{
    FDrag->EdgeDragging = false;
    clearDraggingEdges(FEditor, *FDrag);
}

TEdgeDragSource::TEdgeDragSource(TEditor& editor, std::shared_ptr<TEdgeDragState> drag)
    : FEditor(editor), FDrag(std::move(drag))
{
}

std::unique_ptr<IMouseGesture> TEdgeDragSource::startOnMove(const TMouseEvent&)
{
    if (!FEditor.Snap().StickyExists())
        return nullptr;
    // What was grabbed lies under the press: a quick first move may already be pixels away.
    const TPointF press = FEditor.Mouse().FirstMousePos();
    bool circleHandle = false;
    if (!collectDraggableEdges(FEditor, FDrag->DraggingEdges, false, press, circleHandle))
        return nullptr;
    leaveModeThatEndsOnDrag(FEditor);
    return std::make_unique<TEdgeDragGesture>(FEditor, FDrag);
}

// ---- shape drag ----

TShapeDragGesture::TShapeDragGesture(TEditor& editor, const TPointF& firstMousePos, bool pasted)
    : FEditor(editor), FFirstMousePos(firstMousePos), FPasted(pasted), FDrag(editor, firstMousePos)
{
}

bool TShapeDragGesture::move(const TMouseEvent& event)
{
    FDrag.dragSelectedShapes(event.Shift, event.Pos);
    return true;
}

TGestureEnd TShapeDragGesture::release(const TMouseEvent& event)
{
    // A pressed drag released exactly where it started places nothing; a paste always does.
    const bool placed = FPasted || !event.Pos.isExactly(FFirstMousePos);
    FDrag.finish(placed);
    clearAutomaticRotationCentre(FEditor);
    return TGestureEnd::Done;
}

std::unique_ptr<IMouseGesture> TShapeDragSource::startOnMove(const TMouseEvent&)
{
    TSnapping& snapping = FEditor.Snapping();
    const TShapeList& drawing = FEditor.PathList();
    // What was grabbed lies under the press: a quick first move may already be pixels away.
    const TPointF press = FEditor.Mouse().FirstMousePos();
    const float x = press.x;
    const float y = press.y;
    std::vector<const TKV_Path*> hits =
        snapping.findShapesAtScreenPos(drawing, true, false, false, false, x, y);
    if (hits.empty())
        hits = snapping.findShapesAtScreenPos(drawing, true, false, true, false, x, y);
    bool start = std::any_of(hits.begin(), hits.end(),
                             [](const TKV_Path* shape) { return shape->Selected(); });
    if (hits.empty()) {
        // Nothing under the mouse: a handle of a selected circle starts the drag.
        std::vector<TEdgeDraggingInfo> handles;
        collectDraggableEdges(FEditor, handles, true, press, start);
    }
    if (!start)
        return nullptr;
    leaveModeThatEndsOnDrag(FEditor);
    if (!FEditor.Selection().RotationCentre().Specified)
        setRotationCenterFromGrip(FEditor, hits);
    return std::make_unique<TShapeDragGesture>(FEditor, press, false);
}
