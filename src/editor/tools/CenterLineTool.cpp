/*
 * Draws evenly spaced lines across the segment between two clicks on existing geometry. The click
 * passes two filters, one against repeating the last point and one that demands geometry under it,
 * before it is stored. The drawing and the preview both get their lines from centerLinesBetween
 * with the current panel values.
 */
#include "editor/tools/CenterLineTool.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/Selection.h"
#include "editor/snapping/Snapping.h"
#include "editor/tools/CenterLines.h"
#include "editor/tools/MarkingPreview.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "platform/Canvas.h"

#include <algorithm>

void TCenterLineTool::activate()
{
    endConstruction();
    if (editor().IsCreated() && editor().Selection().deselectAll())
        editor().repaintCanvas();
}

bool TCenterLineTool::click(const TCanvasClick& click)
{
    // Clicking the same point twice would give a segment of no length, which has no direction to
    // set lines across.
    if (!clickedPoints().empty() && clickedPoints().back() == click.Point)
        return false;
    return handleCenterLineToolClick(click.Point);
}

bool TCenterLineTool::liesOnGeometry(const TPointF& point) const
{
    const TSnapping& snapping = editor().Snapping();
    if (!snapping.findNearestEdgesAt(point).empty())
        return true;
    bool isOtherOrText = false;
    // The search returns grips that are merely near, so one counts only if it matches the point to
    // a hundredth.
    const std::vector<TPointF> grips = snapping.getGripPointsNear(point, isOtherOrText);
    return std::any_of(grips.begin(), grips.end(), [&point](const TPointF& grip) {
        return isSamePoint(grip, point, kSameToHundredth);
    });
}

bool TCenterLineTool::handleCenterLineToolClick(const TPointF& point)
{
    // A refused point leaves an accepted first point in place, so the second click can be tried
    // again.
    if (!liesOnGeometry(point))
        return false;
    points().push_back(point);
    if (points().size() < 2)
        return true;
    const TDrawingToolControls& controls = panel();
    // The lines are computed before the construction ends, because they need both clicked points.
    const auto lines = centerLinesBetween(points()[0], points()[1], controls.nbNumDividingCenter,
                                          controls.nbCenterLineLength, controls.chkDrawEdges);
    endConstruction();
    // Each line is an undo step of its own.
    for (const auto& [a, b] : lines) {
        auto line = newShape();
        line->drawLinePath(a, b);
        std::vector<std::unique_ptr<TKV_Path>> shapes;
        shapes.push_back(std::move(line));
        addShapes(std::move(shapes), false, nullptr);
    }
    editor().repaintCanvas();
    return true;
}

void TCenterLineTool::paintPreview(TCanvas& canvas) const
{
    if (clickedPoints().size() != 1)
        return;
    const TPointF p0 = clickedPoints().front();
    const TPointF cursor = cursorPoint();
    paintOriginRing(canvas, toScreen(p0));
    canvas.DrawLine(toScreen(cursor), toScreen(p0));

    // The line to the cursor is drawn before this switch, so only the lines across take the pen's
    // colour and dash, at twice its thickness.
    const TDrawPen& pen = editor().Pallets().pen();
    canvas.setStrokeColor(pen.Color);
    canvas.setStrokeDash(pen.Dash);
    canvas.setStrokeThickness(2 * pen.Thickness);
    const TDrawingToolControls& controls = panel();
    for (const auto& [a, b] :
         centerLinesBetween(cursor, p0, controls.nbNumDividingCenter, controls.nbCenterLineLength,
                            controls.chkDrawEdges))
        canvas.DrawLine(toScreen(a), toScreen(b));
}
