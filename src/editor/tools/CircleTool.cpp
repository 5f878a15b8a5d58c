/*
 * Makes a circle or an ellipse from a centre and a corner of its box. The click and the preview
 * both get their radii from radiiFor, so the panel's sizes and the Shift key act alike on both.
 * The click brings its own shift state, while the preview asks the mouse dispatcher for the latest
 * one.
 */
#include "editor/tools/CircleTool.h"

#include "editor/Editor.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/tools/ToolGeometry.h"
#include "model/geometry/Geometry.h"
#include "model/shape/ArcBeziers.h"
#include "model/shape/KV_Path.h"
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Where the width is written over the centre, in pixels.
constexpr double kWidthLabelRise = 30;
// In screen pixels, so the dot keeps its size at any zoom.
constexpr float kCentreDotRadius = 3;

} // namespace

TPointF TCircleTool::radiiFor(const TPointF& o, const TPointF& corner, TShiftState shift) const
{
    const TPointF q = applyEllipsePanel(o, corner, panel());
    // The corner may lie on any side of the centre: with centre (10, 10) and q at (4, 13) the
    // radii are 6 and 3. Shift is applied after the panel's values and makes both 6.
    TPointF radii(float(std::fabs(double(o.x) - q.x)), float(std::fabs(double(o.y) - q.y)));
    if (shift.testFlag(TShiftStateFlag::Shift))
        radii.x = radii.y = std::max(radii.x, radii.y);
    return radii;
}

TMadeShapes TCircleTool::handleCircleToolClick(const TPointF& point, TShiftState shift,
                                               bool selectNew, bool keep)
{
    TMadeShapes made;
    points().push_back(point);
    if (points().size() != 2)
        return made;
    const TPointF o = points().front();
    const TPointF r = radiiFor(o, points().back(), shift);
    // Ended before the size check, so a box that is too flat also clears the way for a new first
    // click.
    endConstruction();
    // An outline of no width or height would be a point or a line drawn twice.
    if (roundToHundredth(r.x) == 0 || roundToHundredth(r.y) == 0)
        return made;

    std::vector<std::unique_ptr<TKV_Path>> shapes;
    // The radii may still differ slightly here. The x radius serves for both sizes, which makes
    // the circle exact.
    if (TKV_Path::isCircleSize(r.x, r.y)) {
        auto circle = newShape();
        circle->drawEllipsePath(o, 2 * r.x, 2 * r.x);
        shapes.push_back(std::move(circle));
    } else {
        // The pieces run a full turn from the centre and the ends of the two half axes. The
        // callback supplies a new shape for each piece.
        shapes = createArcBeziers(o, o + TPointF(0, r.y), o + TPointF(r.x, 0), 0,
                                  2 * std::numbers::pi, [this] { return newShape(); });
    }
    if (keep) {
        // The selection flag is set here only on a single circle; the pieces of an ellipse are
        // handed back without it being touched.
        if (shapes.size() == 1)
            shapes.front()->SetSelected(selectNew);
        made.Kept = std::move(shapes);
        return made;
    }
    made.Added = addShapes(std::move(shapes), selectNew, nullptr);
    return made;
}

void TCircleTool::clickAt(const TCanvasClick& click)
{
    handleCircleToolClick(click.Point, click.Shift);
}

void TCircleTool::paintPreview(TCanvas& canvas) const
{
    paintClickedPoints(canvas);
    if (clickedPoints().empty())
        return;
    const TPointF o = clickedPoints().front();
    const TPointF r = radiiFor(o, cursorPoint(), editor().Mouse().LastShiftState());
    setPreviewStroke(canvas, drawingColor());
    // Normalizing keeps width and height positive whichever way the screen axes run.
    canvas.DrawEllipse(QRectF(toScreen(o - r), toScreen(o + r)).normalized());
    const QPointF centre = toScreen(o);
    paintMeasure(canvas, centre - QPointF(0, kWidthLabelRise),
                 editor().translate(QStringLiteral("Width="), QStringLiteral("Width=")),
                 2 * double(r.x), false);
    paintMeasure(canvas, centre,
                 editor().translate(QStringLiteral("Height="), QStringLiteral("Height=")),
                 2 * double(r.y), false);
    canvas.setFillColor(drawingColor());
    canvas.FillEllipse(QRectF(centre.x() - kCentreDotRadius, centre.y() - kCentreDotRadius,
                              2 * kCentreDotRadius, 2 * kCentreDotRadius));
}
