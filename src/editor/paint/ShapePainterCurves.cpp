// The painters of Beziers, ellipses and arcs, and the offset ticks of a Bezier.
#include "editor/paint/ShapePainter.h"

#include "editor/paint/ShapePainterHandles.h"
#include "editor/paint/ShapePainterTransform.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "platform/Canvas.h"
#include "platform/NumberText.h"

#include <QPainterPath>
#include <cmath>

namespace {

constexpr TAlphaColor kOffsetTickColor = 0xFFFFA500;
// Spacing of a Bezier's offset ticks along the curve, in mm.
constexpr float kOffsetTickSpacing = 0.5f;
// The sweep shown next to the cursor while an arc's end is dragged.
constexpr double kSweepLabelFontSize = 15.0;

} // namespace

void TShapePainter::drawBezierShape(TCanvas& canvas, const TKV_Path& shape, bool forceHandles)
{
    TShapePainterTransform transform(canvas);
    // Everything in this painter is in canvas pixels, so each millimetre point goes through
    // toScreen first.
    transform.pixels();

    const TEdgeDragPoints ends = edgeDraggingPoints(shape);
    const TPointF start = toScreen(ends.Start);
    const TPointF end = toScreen(ends.End);
    TPointF cp1;
    TPointF cp2;
    // The hook already answers in pixels, so its points are not converted again. It is called
    // before the curve is painted, which puts any preview it paints underneath.
    if (m_context.Hooks.bezierControlPointsOnScreen) {
        const auto cps = m_context.Hooks.bezierControlPointsOnScreen(canvas, shape);
        cp1 = cps.first;
        cp2 = cps.second;
    } else {
        cp1 = toScreen(shape.BezierCp1());
        cp2 = toScreen(shape.BezierCp2());
    }
    // Without Shift each control point moves with its end, as the finished drag will do.
    if (!m_context.ShiftHeld) {
        // Adds how far the live end has moved from the stored one, in pixels. Dragging the end 2
        // mm to the right at scale 10 moves cp2 by 20 pixels and leaves cp1 alone; with no drag
        // both differences are zero.
        cp1 += start - toScreen(shape.StartPt());
        cp2 += end - toScreen(shape.EndPt());
    }

    // The true curve, not the stored flattened outline, so that it stays smooth at any zoom.
    QPainterPath curve(start.toQPointF());
    curve.cubicTo(cp1.toQPointF(), cp2.toQPointF(), end.toQPointF());
    canvas.DrawPath(curve, double(getLayerOpacity(shape)));

    if (showsHandles(shape) || forceHandles) {
        shapehandles::setHandleStroke(canvas, m_context.Colors.HandleColor, TStrokeDash::Solid);
        canvas.DrawLine(start, cp1, 0.7);
        canvas.DrawLine(cp2, end, 0.7);
        shapehandles::drawBezierHandles(canvas, {start, cp1, cp2, end}, 0.7);
    }

    // Kept last because the ticks set their own stroke colour, thickness and dash, which would
    // otherwise show in the curve.
    if (shape.ShowBezierOffsetSupport())
        drawBezierOffsetSupport(canvas, shape, kOffsetTickSpacing, m_context.nbOffsetDist);
}

void TShapePainter::drawBezierOffsetSupport(TCanvas& canvas, const TKV_Path& shape, float spacing,
                                            float halfLength)
{
    // Without the hook no tick has a direction, so the method leaves before it changes the stroke.
    const auto& nearestSegment = m_context.Hooks.findNearestStraightSegment;
    if (!nearestSegment)
        return;

    TShapePainterTransform transform(canvas);
    transform.pixels();
    canvas.setStrokeColor(kOffsetTickColor);
    canvas.setStrokeThickness(1.0f);
    canvas.setStrokeDash(TStrokeDash::Solid);

    const auto tick = [&](const TPointF& p) {
        const std::optional<TPointF> dir = nearestSegment(shape, p);
        if (!dir)
            return;
        // The segment's direction turned by +90 degrees (clockwise on the screen).
        const TPointF across = TPointF(-dir->y, dir->x) * halfLength;
        canvas.DrawLine(toScreen(p + across), toScreen(p - across), 1.0);
    };

    // Ticks fall only on the ends of the stored pieces, and the gap is the straight distance from
    // the last tick, not the length along the curve. With spacing 0.5 and pieces ending at 0.2,
    // 0.4, 0.6, 0.8, 1.0 and 1.2 on a straight run, ticks come at 0, 0.6 and 1.2.
    TPointF lastTicked = shape.StartPt();
    tick(lastTicked);
    for (const TRectF& segment : shape.intervals()) {
        const TPointF segmentEnd(segment.Right, segment.Bottom);
        if (distanceOf(segmentEnd, lastTicked) >= spacing) {
            tick(segmentEnd);
            // Moves on even when tick() found no segment and painted nothing, so the spacing does
            // not depend on the hook's answers.
            lastTicked = segmentEnd;
        }
    }
    // The end gets its tick whatever the spacing, so the last gap may be shorter than the others.
    tick(shape.EndPt());
}

void TShapePainter::drawEllipseShape(TCanvas& canvas, const TKV_Path& shape)
{
    TShapePainterTransform transform(canvas);
    transform.pixels();

    TPointF centre;
    TPointF corner;
    std::optional<TPointF> snap;
    // A single circle being dragged may snap onto lines; the hook paints its tangent guides.
    if (m_context.IsShapeDragging && m_context.SelectionCount == 1 && shape.Selected() &&
        !m_context.CtrlHeld && m_context.Hooks.snapCircleTangentToLines)
        snap = m_context.Hooks.snapCircleTangentToLines(canvas, shape);
    if (snap) {
        // Both points move by the same millimetre offset, so snapping shifts the circle without
        // resizing it. This branch uses the stored points and does not ask for the live ends.
        centre = shape.StartPt() + *snap;
        corner = shape.EndPt() + *snap;
    } else {
        const TEdgeDragPoints ends = edgeDraggingPoints(shape);
        centre = ends.Start;
        corner = ends.End;
    }

    const TPointF c = toScreen(centre);
    const TPointF e = toScreen(corner);
    // Start is the centre and End a corner of the bounding box, so d is half the diagonal. Centre
    // (100, 100) and corner (130, 120) give d = (30, 20), a top left of (70, 80) and a box of 60
    // by 40. If the corner lies left of or above the centre, d turns negative; normalized() then
    // puts the rectangle's sides in order.
    const TPointF d = e - c;
    const TPointF topLeft = c - d;
    canvas.DrawEllipse(QRectF(topLeft.toQPointF(), e.toQPointF()).normalized(),
                       double(getLayerOpacity(shape)));

    if (showsHandles(shape)) {
        // With a negative d these names no longer match the places on the canvas, but the four
        // points still follow one another around the box, as the edges need.
        const TPointF topRight = topLeft + TPointF(2 * d.x, 0);
        const TPointF bottomRight = c + d;
        const TPointF bottomLeft = topLeft + TPointF(0, 2 * d.y);
        shapehandles::setHandleStroke(canvas, m_context.Colors.HandleColor, TStrokeDash::Solid);
        for (const TPointF& p : {c, topLeft, topRight, bottomRight, bottomLeft})
            shapehandles::drawSquareHandle(canvas, p);
        canvas.setStrokeDash(TStrokeDash::Dot);
        shapehandles::drawBoxEdges(canvas, topLeft, topRight, bottomRight, bottomLeft, 0.7);
    }

    // Its size is shown once per paint, by finishPaint.
    if (shape.Selected() && shape.GroupID() == 0)
        m_lastSelectedEllipse = &shape;
}

void TShapePainter::drawArcShape(TCanvas& canvas, const TKV_Path& shape)
{
    TShapePainterTransform transform(canvas);
    const TEdgeDragPoints ends = edgeDraggingPoints(shape);
    // Exact comparison works because edgeDraggingPoints returns the stored values unchanged when
    // there is no hook, so such an arc takes the cheaper branch and is painted from its own
    // outline.
    const bool changing = ends.Sweep != shape.SweepAngle() || ends.Start != shape.StartPt() ||
                          ends.End != shape.EndPt();
    const double opacity = double(getLayerOpacity(shape));

    transform.view(m_context.Scale, m_context.Offset);
    if (changing) {
        // Only an arc being reshaped needs an outline of its own.
        TKV_Path dragged(shape.PalletIndex(), shape.Color(), shape.Thickness(), shape.Dash(),
                         shape.ID());
        // The centre and size stay the stored ones; only the ends and the sweep are live.
        dragged.drawArcPath(shape.storedCenter(), TPointF(shape.Width(), shape.Height()),
                            ends.Start, ends.End, ends.Sweep);
        canvas.DrawPath(dragged.Data(), opacity);
    } else {
        canvas.DrawPath(shape.Data(), opacity);
    }
    // The outline needed the view transform, while the handles, radius lines and label below are
    // given in pixels.
    transform.pixels();

    // An arc shows its handles even inside a group.
    if (shape.Selected() && !printingOrPreviewing()) {
        const TPointF centre = toScreen(shape.storedCenter());
        const TPointF start = toScreen(ends.Start);
        const TPointF end = toScreen(ends.End);
        shapehandles::setHandleStroke(canvas, m_context.Colors.HandleColor, TStrokeDash::Dot);
        for (const TPointF& p : {centre, start, end})
            shapehandles::drawRoundHandle(canvas, p);
        canvas.DrawLine(start, centre, 0.8);
        canvas.DrawLine(end, centre, 0.8);
    }

    if (changing) {
        // Only the size of the sweep is shown, so -45 reads as "45.0 degree".
        const QString text =
            numbertext::fixed(std::fabs(double(ends.Sweep)), 1) + QStringLiteral(" degree");
        canvas.setStrokeDash(TStrokeDash::Solid);
        canvas.setStrokeColor(m_context.Colors.HandleColor);
        canvas.setFillColor(m_context.Colors.HandleColor);
        // The text is centred in a square as wide as itself, placed from the cursor. For w = 90
        // the square starts 3 pixels left of the cursor and 60 above it, which puts the middle of
        // the text 15 pixels above the cursor.
        const double w = canvas.textSize(text, QString(), kSweepLabelFontSize).width();
        const QRectF square(double(m_context.LastMousePos.x) - 3.0,
                            double(m_context.LastMousePos.y) - 2.0 * w / 3.0, w, w);
        canvas.FillText(square, text, QString(), kSweepLabelFontSize, TTextAlign::Center,
                        TTextAlign::Center, false, 1.0);
    }
}
