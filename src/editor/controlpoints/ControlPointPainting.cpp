/*
 * Installs two hooks in the context the shape painters work with. The segment hook is there for
 * every context, the control-point hook only when a drag is on. That second hook answers with both
 * control points in screen pixels, the dragged one replaced by the mouse position, and with Shift
 * held it also paints the joint curve's preview. All of this reads the shared drag state and the
 * drawing without changing either.
 */
#include "editor/controlpoints/ControlPointPainting.h"

#include "editor/Editor.h"
#include "editor/controlpoints/BezierControlPoints.h"
#include "editor/controlpoints/ControlPointState.h"
#include "editor/controlpoints/JointHandles.h"
#include "editor/document/Document.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/paint/ShapePainter.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "model/geometry/StraightSegment.h"
#include "model/shape/KV_Path.h"
#include "platform/Canvas.h"

namespace {

// The joint curve with its handle at the joint mirrored from the mouse, painted with handles.
void paintJointPreview(TEditor& editor, TCanvas& canvas, const TBezierEditingInfo& dragged)
{
    const TBezierControlPoints controlPoints(editor);
    // The drawing still holds the old control point here, but the search goes by the curve's end,
    // which the drag leaves in place, so the joint stays the same throughout.
    const TBezierEditingInfo jointInfo = controlPoints.findJointBezier(dragged);
    const TKV_Path* edited = editor.Document().findShapeByID(dragged.PathID);
    const TKV_Path* jointCurve =
        jointInfo.found() ? editor.Document().findShapeByID(jointInfo.PathID) : nullptr;
    // A curve with a free end has no joint curve, and Shift then shows nothing extra.
    if (!edited || !jointCurve)
        return;
    // The same conversion as in the gesture's release(), so the preview shows the handle that a
    // release at this spot would set.
    const TPointF mouse = editor.View().screenToReal(editor.Mouse().LastMousePos(), true);
    const TPointF handle =
        mirroredThrough(TBezierControlPoints::jointOf(*edited, dragged.IsCP1), mouse);

    // A local path with id -1 that never enters the drawing. It copies the joint curve's ends and
    // thickness, and only the handle at the joint is replaced; the far one keeps its place.
    TKV_Path preview(-1, editor.Display().BackgroundColors().Color_Centerline,
                     jointCurve->Thickness(), TStrokeDash::Dot, -1);
    preview.drawBezierPath(jointCurve->StartPt(),
                           jointInfo.IsCP1 ? handle : jointCurve->BezierCp1(),
                           jointInfo.IsCP1 ? jointCurve->BezierCp2() : handle, jointCurve->EndPt());

    // This runs inside a hook called while another shape is being painted, so the stroke settings
    // have to be put back for that shape.
    canvas.save();
    canvas.setStrokeColor(preview.Color());
    canvas.setStrokeThickness(preview.Thickness());
    canvas.setStrokeDash(TStrokeDash::Dot);
    TShapePaintContext context =
        editor.Painter().shapePaintContext(editor.Painter().screenTarget());
    // The preview already carries its mirrored handle, so it is painted from its own control
    // points and not through the drag hook that led here.
    context.Hooks.bezierControlPointsOnScreen = nullptr;
    TShapePainter(context).drawBezierShape(canvas, preview, true);
    canvas.restore();
}

} // namespace

void addControlPointPainting(TEditor& editor, std::shared_ptr<const TControlPointState> state)
{
    // The callback shares ownership of the state, which therefore lives as long as the painter
    // keeps the callback. The editor is held by reference and must outlive it.
    editor.Painter().addShapeContext([&editor, state](TShapePaintContext& context) {
        context.Hooks.findNearestStraightSegment = [](const TKV_Path& shape, const TPointF& point) {
            const TKV_Path* found = nullptr;
            TPointF dir;
            return findNearestStraightSegment({&shape}, point, found, dir)
                       ? std::optional<TPointF>(dir)
                       : std::nullopt;
        };
        // Without a drag the hook stays unset. The flag is tested again inside the hook, because
        // the state is read when a shape is painted and may have changed since the context was
        // made.
        if (!state->Dragged.IsBezierEditing)
            return;
        context.Hooks.bezierControlPointsOnScreen = [&editor, state](TCanvas& canvas,
                                                                     const TKV_Path& shape) {
            const TViewTransform& view = editor.View();
            // Both points start from the stored curve, converted to pixels. The mouse position is
            // in pixels already, so it replaces one of them unconverted.
            std::pair<TPointF, TPointF> cps{view.realToScreen(shape.BezierCp1()),
                                            view.realToScreen(shape.BezierCp2())};
            const TBezierEditingInfo& dragged = state->Dragged;
            // A drag counts only while the left button holds the control point.
            if (!dragged.IsBezierEditing || shape.ID() != dragged.PathID ||
                !editor.Mouse().IsMouseDown())
                return cps;
            (dragged.IsCP1 ? cps.first : cps.second) = editor.Mouse().LastMousePos();
            if (editor.Mouse().LastShiftState().testFlag(TShiftStateFlag::Shift))
                paintJointPreview(editor, canvas, dragged);
            return cps;
        };
    });
}
