/*
 * Turns a first corner and a moving point into a rectangle with sides along the axes. The preview
 * and linesFor() both get the opposite corner from secondCorner(), so a change of its rules
 * reaches both. The preview takes the moving point from the cursor and the shift state from the
 * mouse dispatcher.
 */
#include "editor/tools/RectTool.h"

#include "editor/Editor.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/tools/ToolGeometry.h"
#include "platform/Canvas.h"

#include <cmath>

TPointF TRectTool::secondCorner(const TPointF& p0, const TPointF& p1, TShiftState shift,
                                bool skipConstraints) const
{
    // The panel is applied after Shift and overrides it: from 0,0 with the mouse at 30,20, Shift
    // gives 30,30, and a checked width of 50 then makes it 50,30.
    const bool square = shift.testFlag(TShiftStateFlag::Shift) && !skipConstraints;
    return applyRectPanel(p0, square ? constrainToAxisOrSquare(p0, p1, false) : p1, panel());
}

std::vector<std::pair<TPointF, TPointF>> TRectTool::linesFor(const TPointF& p0, const TPointF& p1,
                                                             TShiftState shift,
                                                             bool skipConstraints) const
{
    const TPointF c = secondCorner(p0, p1, shift, skipConstraints);
    const TPointF topRight(c.x, p0.y);
    const TPointF bottomLeft(p0.x, c.y);
    // Each side starts where the last one ended, and the fourth closes the outline at p0.
    return {{p0, topRight}, {topRight, c}, {c, bottomLeft}, {bottomLeft, p0}};
}

void TRectTool::paintPreview(TCanvas& canvas) const
{
    paintClickedPoints(canvas);
    if (clickedPoints().empty())
        return;
    const TPointF p0 = clickedPoints().front();
    const TPointF c = secondCorner(p0, cursorPoint(), editor().Mouse().LastShiftState(), false);
    setPreviewStroke(canvas, drawingColor());
    // A second corner up or left of the first would give negative sizes; normalized() makes top()
    // and left() the real edges for the labels.
    const QRectF box = QRectF(toScreen(p0), toScreen(c)).normalized();
    canvas.DrawRect(box);
    // Measured on the drawing's points, since the box is in screen coordinates.
    const double width = std::fabs(double(c.x) - p0.x);
    const double height = std::fabs(double(c.y) - p0.y);
    const double midX = box.center().x();
    const double midY = box.center().y();
    paintMeasure(canvas, {midX, box.top()}, QString(), width, true);
    paintMeasure(canvas, {midX, box.bottom()}, QString(), width, true);
    paintMeasure(canvas, {box.left(), midY}, QString(), height, true);
    paintMeasure(canvas, {box.right(), midY}, QString(), height, true);
}
