/*
 * Computes a line's end in lineEnd for both the finished line and the dotted preview, so the same
 * constraints shape the two. The first click adds tangent snap points, which stay on offer until
 * endConstruction clears them.
 */
#include "editor/tools/LineTool.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/snapping/Snapping.h"
#include "editor/tools/ToolGeometry.h"

namespace {

// Radius of the arc that shows the relative angle, in mm.
constexpr double kAngleArcRadius = 3;

} // namespace

TLinePanelEnd TLineTool::lineEnd(const TPointF& p0, const TPointF& p1, TShiftState shift,
                                 bool skipConstraints) const
{
    TLinePanelEnd end;
    if (skipConstraints) {
        end.End = p1;
        return end;
    }
    // Tested before the panel's angle, so Shift overrides it. IsRelative stays false on this path,
    // which keeps the preview from drawing an angle arc.
    if (shift.testFlag(TShiftStateFlag::Shift) || panel().rbLineHorizontal) {
        // The panel's angle and length do not apply to a horizontal or vertical line.
        end.End = constrainToAxisOrSquare(p0, p1, true);
        return end;
    }
    std::vector<TEdgeDraggingInfo> edges;
    // The edge search is needed only for a relative angle; otherwise the empty list is never
    // looked at.
    if (asksRelativeAngle(panel()))
        edges = editor().Snapping().findNearestEdgesAt(p0);
    return applyLinePanel(p0, p1, panel(), edges, editor().PathList());
}

std::vector<std::pair<TPointF, TPointF>> TLineTool::linesFor(const TPointF& p0, const TPointF& p1,
                                                             TShiftState shift,
                                                             bool skipConstraints) const
{
    return {{p0, lineEnd(p0, p1, shift, skipConstraints).End}};
}

void TLineTool::firstPointClicked(const TPointF& point)
{
    editor().Snapping().addTangentSnapPoints(point);
}

void TLineTool::paintPreview(TCanvas& canvas) const
{
    paintClickedPoints(canvas);
    if (clickedPoints().empty())
        return;
    const TPointF p0 = clickedPoints().front();
    const TLinePanelEnd end = lineEnd(p0, cursorPoint(), editor().Mouse().LastShiftState(), false);
    setPreviewStroke(canvas, drawingColor());
    // The arc starts on the reference line and turns to the new one: with p0 at (10, 10),
    // Reference (1, 0) and Angle -30, it starts at (13, 10) and sweeps 30 degrees anticlockwise.
    if (end.IsRelative) {
        paintArc(canvas, p0, kAngleArcRadius, p0 + end.Reference * float(kAngleArcRadius),
                 end.Angle);
    }
    paintPolylineBack(canvas, end.End);
}
