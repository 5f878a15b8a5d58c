/*
 * Paints one shape at a time: drawShape saves the canvas, sets the stroke, tries the one-pixel
 * shortcut and otherwise hands over to the painter of the shape's kind, then restores the canvas.
 * Stored outlines are painted in millimetres through the view transform, while points already
 * converted by toScreen are painted in pixel mode, so each painter must choose the mode that
 * matches its coordinates. A selected ellipse is remembered only by pointer until finishPaint
 * reports it, so beginPaint, the drawShape calls and finishPaint run in that order and the shape
 * must stay alive throughout.
 */
#include "editor/paint/ShapePainter.h"

#include "editor/paint/ShapePainterHandles.h"
#include "editor/paint/ShapePainterTransform.h"
#include "editor/pallets/PalletList.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "platform/Canvas.h"

#include <cmath>

namespace {

// Length of the barbs of the direction arrow, in pixels, and their angle to the path.
constexpr double kDirectionArrowLength = 10.0;
constexpr float kDirectionArrowAngle = 30.0f;
// Angle of a dimension line's arrow barbs.
constexpr float kDimensionArrowAngle = 30.0f;
// A shape narrower and shorter than this on the canvas shows as a single pixel.
constexpr double kTinyShapePixels = 1.0;

// Stands in when the context has no palettes; being static, it can be returned by reference.
const TPalletList& noPallets()
{
    static const TPalletList empty;
    return empty;
}

} // namespace

void TShapePainter::finishPaint()
{
    // The pointer is cleared before the hook runs, so a second finishPaint without a new paint
    // reports nothing, and a paint started from the hook does not meet the old ellipse.
    const TKV_Path* ellipse = m_lastSelectedEllipse;
    m_lastSelectedEllipse = nullptr;
    if (ellipse && m_context.Hooks.showShapeInfo)
        m_context.Hooks.showShapeInfo(*ellipse);
}

void TShapePainter::drawShape(TCanvas& canvas, const TKV_Path& shape, bool strokeAlreadySet)
{
    if (shape.IsDimensionLine() && !m_context.ShowDimensionShapes)
        return;

    canvas.save();
    if (!strokeAlreadySet) {
        // Works on a copy because the context is read-only here, and the two printing flags of the
        // paint context must win over those stored in the stroke settings.
        TShapeStrokeContext stroke = m_context.Stroke;
        stroke.IsPrinting = m_context.IsPrinting;
        stroke.IsPrintPreviewing = m_context.IsPrintPreviewing;
        applyShapeStroke(canvas, shape, m_context.Pallets ? *m_context.Pallets : noPallets(),
                         double(m_context.Scale.x), stroke);
    }

    // Comes after the stroke is set, since the pixel takes its colour from the stroke. The early
    // return needs its own restore to balance the save above.
    if (m_context.LevelOfDetail && drawTinyShapeAsPixel(canvas, shape)) {
        canvas.restore();
        return;
    }

    bool showsDirection = false;
    switch (shape.Kind()) {
    case TShapeKind::Dot:
    case TShapeKind::Hole:
        drawDotOrHoleShape(canvas, shape);
        break;
    case TShapeKind::Bezier:
        drawBezierShape(canvas, shape, false);
        showsDirection = true;
        break;
    case TShapeKind::Line:
        drawLineShape(canvas, shape);
        showsDirection = true;
        break;
    case TShapeKind::Ellipse:
        drawEllipseShape(canvas, shape);
        showsDirection = true;
        break;
    case TShapeKind::Arc:
        drawArcShape(canvas, shape);
        showsDirection = true;
        break;
    case TShapeKind::Text:
        drawTextShape(canvas, shape);
        break;
    case TShapeKind::Other:
        if (m_context.Hooks.drawTemplateShape) {
            TShapePainterTransform transform(canvas);
            transform.view(m_context.Scale, m_context.Offset);
            m_context.Hooks.drawTemplateShape(canvas, shape, m_context);
        } else {
            drawGenericShape(canvas, shape);
        }
        break;
    case TShapeKind::Unknown:
        drawGenericShape(canvas, shape);
        break;
    }

    if (showsDirection && m_context.ShowPathDirec)
        drawPathDirection(canvas, shape);
    canvas.restore();
}

bool TShapePainter::drawTinyShapeAsPixel(TCanvas& canvas, const TKV_Path& shape)
{
    if (shape.is(TShapeKind::Dot) || shape.is(TShapeKind::Hole) || shape.ID() < 0 ||
        showsHandles(shape))
        return false;
    const TRectF box = shape.boundary();
    // Widths are taken in double and the scale by its absolute value, so a mirrored axis does not
    // give a negative size. A box 0.08 mm wide measures 0.8 pixels at scale 10 and may shrink to a
    // pixel; at scale 15 it measures 1.2 and is painted in full. Both sides must be under the
    // limit, so a long thin line keeps its outline.
    const double width = (double(box.Right) - box.Left) * std::abs(double(m_context.Scale.x));
    const double height = (double(box.Bottom) - box.Top) * std::abs(double(m_context.Scale.y));
    // A box that cannot be measured is painted in full.
    if (!(width < kTinyShapePixels && height < kTinyShapePixels))
        return false;
    const TPointF centre = toScreen(box.centerPoint());
    TShapePainterTransform transform(canvas);
    transform.pixels();
    // FillRect paints with the fill colour, so the stroke colour is copied there; drawShape's
    // restore undoes this. Rounding the centre down lines the square up with the pixel grid: 12.7
    // fills the pixel from 12 to 13.
    canvas.setFillColor(canvas.strokeColor());
    canvas.FillRect(QRectF(std::floor(double(centre.x)), std::floor(double(centre.y)), 1.0, 1.0),
                    double(getLayerOpacity(shape)));
    return true;
}

float TShapePainter::getLayerOpacity(const TKV_Path& shape) const
{
    // Mind the sense of chkHighlightActiveLayer: when true it switches dimming off, giving every
    // layer full opacity.
    if (printingOrPreviewing() || m_context.chkHighlightActiveLayer || m_context.IgnoreLayer ||
        shape.LayerID() == m_context.ActiveLayer)
        return 1.0f;
    return 0.5f;
}

bool TShapePainter::showsHandles(const TKV_Path& shape) const
{
    return shape.Selected() && shape.GroupID() == 0 && !printingOrPreviewing();
}

TEdgeDragPoints TShapePainter::edgeDraggingPoints(const TKV_Path& shape) const
{
    // The hook is asked for every shape that comes here, dragged or not, and its answer replaces
    // all three values together.
    if (m_context.Hooks.calcEdgeDraggingPoints)
        return m_context.Hooks.calcEdgeDraggingPoints(shape);
    return {shape.StartPt(), shape.EndPt(), shape.SweepAngle()};
}

double TShapePainter::logScale() const
{
    // Follows the horizontal scale only: scale 10 gives 1 and scale 100 gives 2. The scale must be
    // above zero for a finite result.
    return std::log10(double(m_context.Scale.x));
}

void TShapePainter::drawLineShape(TCanvas& canvas, const TKV_Path& shape)
{
    const TEdgeDragPoints ends = edgeDraggingPoints(shape);
    const TPointF start = toScreen(ends.Start);
    const TPointF end = toScreen(ends.End);

    TShapePainterTransform transform(canvas);
    transform.pixels();
    canvas.DrawLine(start, end, double(getLayerOpacity(shape)));

    if (showsHandles(shape)) {
        // The line has to be painted before this, because the handle stroke replaces the shape's
        // own.
        shapehandles::setHandleStroke(canvas, m_context.Colors.HandleColor, TStrokeDash::Solid);
        shapehandles::drawSquareHandle(canvas, start);
        shapehandles::drawSquareHandle(canvas, end);
    }

    if (shape.ShowArrowSt() || shape.ShowArrowEd()) {
        // The arrows sit at the stored ends. A line without length has no direction to show.
        const TPointF u = calcUnitVector(shape.StartPt(), shape.EndPt());
        if (!u.isZero()) {
            // The barbs run from the tip back along the line, which is why the start takes u and
            // the end takes -u.
            if (shape.ShowArrowSt())
                drawArrowHead(canvas, shape.StartPt(), u, kDimensionArrowAngle, shape.ArrowLen());
            if (shape.ShowArrowEd())
                drawArrowHead(canvas, shape.EndPt(), -u, kDimensionArrowAngle, shape.ArrowLen());
        }
    }
}

void TShapePainter::drawTextShape(TCanvas& canvas, const TKV_Path& shape)
{
    TShapePainterTransform transform(canvas);
    transform.view(m_context.Scale, m_context.Offset);
    canvas.DrawPath(shape.Data(), double(getLayerOpacity(shape)));
    if (!showsHandles(shape))
        return;

    // The outline above is in millimetres, but the corners below are converted by toScreen;
    // leaving the view transform on would scale and shift them twice.
    transform.pixels();
    const TRectF box = shape.boundary();
    const TPointF topLeft = toScreen(box.topLeft());
    const TPointF bottomRight = toScreen(box.bottomRight());
    const TPointF topRight(bottomRight.x, topLeft.y);
    const TPointF bottomLeft(topLeft.x, bottomRight.y);

    shapehandles::setHandleStroke(canvas, m_context.Colors.HandleColor, TStrokeDash::Solid);
    for (const TPointF& corner : {topLeft, topRight, bottomRight, bottomLeft})
        shapehandles::drawSquareHandle(canvas, corner);
    canvas.setStrokeDash(TStrokeDash::Dot);
    shapehandles::drawBoxEdges(canvas, topLeft, topRight, bottomRight, bottomLeft, 0.7);

    if (shape.TextRadius() > 0) {
        // The radius handle of a text bent along a circle.
        canvas.setStrokeDash(TStrokeDash::Solid);
        // The radius is added in millimetres before conversion: a start at (20, 30) with radius 15
        // puts the handle at the canvas point of (35, 30).
        shapehandles::drawSquareHandle(canvas,
                                       toScreen(shape.StartPt() + TPointF(shape.TextRadius(), 0)));
    }
}

void TShapePainter::drawGenericShape(TCanvas& canvas, const TKV_Path& shape)
{
    // Replaces whatever stroke is current, including one applied by drawShape or set beforehand by
    // a caller passing strokeAlreadySet.
    canvas.setStrokeColor(shape.Color());
    canvas.setStrokeThickness(float(double(shape.Thickness()) * double(m_context.PrintLineFactor)));
    canvas.setStrokeDash(shape.Dash());
    TShapePainterTransform transform(canvas);
    transform.view(m_context.Scale, m_context.Offset);
    canvas.DrawPath(shape.Data(), 1.0);
}

void TShapePainter::drawPathDirection(TCanvas& canvas, const TKV_Path& shape)
{
    const std::vector<TPathPoint>& elements = shape.Data().elements();
    if (elements.size() < 2)
        return;
    // The tip is the last point; the arrow points along the last piece that has a length
    // (repeated end points would give no direction).
    const TPointF tip = toScreen(elements.back().Point);
    TPointF towardsTail;
    // Starts at the last but one point and walks back to index 0; the test before the decrement
    // keeps the unsigned index from wrapping. For canvas points (0, 0), (10, 0), (10, 0) the first
    // step has length 0 and is passed over, and the next gives (-1, 0), pointing from the tip back
    // to the tail.
    for (std::size_t i = elements.size() - 1; i-- > 0;) {
        const TPointF before = toScreen(elements[i].Point);
        const double dx = double(before.x) - tip.x;
        const double dy = double(before.y) - tip.y;
        const double length = std::hypot(dx, dy);
        if (length > 0.0) {
            towardsTail = TPointF(float(dx / length), float(dy / length));
            break;
        }
    }
    // Still zero when all the points coincide on the canvas, which leaves no direction to show.
    if (towardsTail.isZero())
        return;

    TShapePainterTransform transform(canvas);
    transform.pixels();
    // The barbs are 10 pixels long at any zoom. With the tip at (100, 50) and the tail to the
    // left, they end near x = 91.3, at y = 45 and y = 55.
    for (const float angle : {kDirectionArrowAngle, -kDirectionArrowAngle}) {
        const TPointF barb = rotateUnitVector(towardsTail, angle);
        canvas.DrawLine(
            tip.toQPointF(),
            QPointF(tip.x + kDirectionArrowLength * barb.x, tip.y + kDirectionArrowLength * barb.y),
            1.0);
    }
}

void TShapePainter::drawHandleMark(TCanvas& canvas, const TPointF& canvasPoint)
{
    TShapePainterTransform transform(canvas);
    transform.pixels();
    shapehandles::drawRoundHandle(canvas, canvasPoint);
}

void TShapePainter::drawArrowHead(TCanvas& canvas, const TPointF& tip, const TPointF& direction,
                                  float angle, float length)
{
    TShapePainterTransform transform(canvas);
    transform.pixels();
    const TPointF tipOnScreen = toScreen(tip);
    for (const float a : {angle, -angle}) {
        // Turned and lengthened in millimetres and converted afterwards, so unlike the direction
        // arrow this head grows with the zoom: 3 mm is 30 pixels at scale 10.
        const TPointF barb = rotateUnitVector(direction, a);
        canvas.DrawLine(tipOnScreen, toScreen(tip + barb * length), 1.0);
    }
}
