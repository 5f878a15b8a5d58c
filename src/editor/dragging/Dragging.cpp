/*
 * Registers the sources of the two drags with the mouse dispatcher and a callback with the
 * painter. The end drag's source and the callback share one TEdgeDragState, so the ends a gesture
 * grabs are the ones shown moving. A paste bypasses the sources and hands the dispatcher a shape
 * drag that is already under way.
 */
#include "editor/dragging/Dragging.h"

#include "editor/Editor.h"
#include "editor/dragging/CircleTangentSnap.h"
#include "editor/dragging/DragGestures.h"
#include "editor/dragging/EdgeDragPoints.h"
#include "editor/dragging/EdgeDragState.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/selection/Selection.h"
#include "editor/snapping/Snapping.h"

#include <memory>

void connectDragging(TEditor& editor)
{
    auto edgeDrag = std::make_shared<TEdgeDragState>();
    TMouseDispatcher& mouse = editor.Mouse();
    mouse.addGestureSource(gesturerank::EdgeDrag,
                           std::make_unique<TEdgeDragSource>(editor, edgeDrag));
    mouse.addGestureSource(gesturerank::ShapeDrag, std::make_unique<TShapeDragSource>(editor));

    // The callback keeps its own reference to the shared state but holds the editor by plain
    // reference, so the editor must outlive it.
    editor.Painter().addShapeContext([&editor, edgeDrag](TShapePaintContext& context) {
        context.IsShapeDragging = editor.Snapping().Gestures().ShapeDragging;
        context.SelectionCount = editor.Selection().SelectionCount();
        // The hooks only while a drag runs, so that other paints keep the stored geometry.
        if (edgeDrag->EdgeDragging) {
            context.Hooks.calcEdgeDraggingPoints = [&editor, edgeDrag](const TKV_Path& shape) {
                return calcEdgeDraggingPoints(editor, *edgeDrag, shape);
            };
        }
        if (context.IsShapeDragging) {
            context.Hooks.snapCircleTangentToLines = [&editor](TCanvas& canvas,
                                                               const TKV_Path& circle) {
                // Passing the canvas makes this call paint the guides too. The hook returns the
                // offset in millimetres, or nullopt when no line was near enough.
                const TCircleTangentSnap snap = snapCircleTangentToLines(editor, circle, &canvas);
                return snap.Found ? std::optional<TPointF>(snap.Millimetres) : std::nullopt;
            };
        }
    });
}

void beginPasteDrag(TEditor& editor)
{
    TMouseDispatcher& mouse = editor.Mouse();
    // The mouse already drives a gesture (a paste while dragging): the shapes stay where they are.
    if (mouse.activeGesture())
        return;
    mouse.beginGesture(std::make_unique<TShapeDragGesture>(editor, mouse.LastMousePos(), true));
}
