// The painter of dots and stitching holes.
#include "editor/paint/ShapePainter.h"

#include "editor/paint/ShapePainterHandles.h"
#include "editor/paint/ShapePainterTransform.h"
#include "model/shape/KV_Path.h"
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// A hole printed as a dot: a circle of this radius in mm about its centre.
constexpr float kPrintedDotRadius = 0.25f;
// Holes that are not selected fade while the stitch pattern is shown.
constexpr double kPatternHoleOpacity = 0.4;
// A shape without an id yet (a preview) stands out.
constexpr TAlphaColor kNoIdColor = 0xFFFFFF00;
constexpr float kNoIdThickness = 2.0f;
// The line across a hole that lies on a path, 5 mm to each side.
constexpr TAlphaColor kOnPathColor = 0xFF0000FF;
constexpr float kOnPathHalfLength = 5.0f;
// With the level of detail, a hole outline spanning fewer pixels than this is filled instead.
constexpr double kHoleOutlineMinPixels = 3.0;

} // namespace

void TShapePainter::drawDotOrHoleShape(TCanvas& canvas, const TKV_Path& shape)
{
    TShapePainterTransform transform(canvas);
    const TPointF centre = shape.storedCenter();

    if (m_context.IsPrinting && m_context.chkPrintStitchingHoleAsDot) {
        const TPointF r(kPrintedDotRadius, kPrintedDotRadius);
        transform.pixels();
        canvas.DrawEllipse(
            QRectF(toScreen(centre - r).toQPointF(), toScreen(centre + r).toQPointF()), 1.0);
        return;
    }

    // A dot being dragged is drawn where it would land.
    const TPointF start = toScreen(edgeDraggingPoints(shape).Start);
    const TPointF dragOffset = start - toScreen(shape.StartPt());

    const bool patternShown = m_context.ShowStitchPattern && !m_context.SelectNextStitchingHoleMode;
    const bool fadedHole = shape.is(TShapeKind::Hole) && !shape.Selected() && patternShown;
    double opacity = fadedHole ? kPatternHoleOpacity : double(getLayerOpacity(shape));
    if (shape.ID() < 0) {
        canvas.setStrokeColor(kNoIdColor);
        canvas.setStrokeDash(TStrokeDash::Solid);
        canvas.setStrokeThickness(kNoIdThickness);
        opacity = 1.0;
    }
    const TRectF box = shape.boundary();
    const double across = std::max((double(box.Right) - box.Left) * std::abs(m_context.Scale.x),
                                   (double(box.Bottom) - box.Top) * std::abs(m_context.Scale.y));
    if (m_context.LevelOfDetail && across < kHoleOutlineMinPixels) {
        // Too small for its outline to read: a filled dot of the outline's size, at least a
        // pixel across, in the stroke colour.
        transform.pixels();
        const TPointF c = toScreen(box.centerPoint()) + dragOffset;
        const double radius = std::max(across, 1.0) / 2.0;
        const TAlphaColor fill = canvas.fillColor();
        canvas.setFillColor(canvas.strokeColor());
        canvas.FillEllipse(QRectF(c.x - radius, c.y - radius, 2 * radius, 2 * radius), opacity);
        canvas.setFillColor(fill);
    } else {
        transform.view(m_context.Scale, m_context.Offset + dragOffset);
        canvas.DrawPath(shape.Data(), opacity);
    }

    transform.pixels();
    drawDotMarker(canvas, shape, start);

    if (showsHandles(shape)) {
        shapehandles::setHandleStroke(
            canvas, m_context.IsBlackBackgroundMode ? alphacolor::White : alphacolor::Black,
            TStrokeDash::Solid);
        shapehandles::drawSquareHandle(canvas, start, 0.7);
    }

    if (shape.Temp_OnPath()) {
        // Across the path: the hole's direction turned by +90 degrees.
        const TPointF v = shape.Temp_vector();
        const TPointF across = TPointF(-v.y, v.x) * kOnPathHalfLength;
        canvas.setStrokeColor(kOnPathColor);
        canvas.setStrokeDash(TStrokeDash::Solid);
        canvas.setStrokeThickness(1.0f);
        canvas.DrawLine(toScreen(centre + across), toScreen(centre - across), 0.7);
    }
}

void TShapePainter::drawDotMarker(TCanvas& canvas, const TKV_Path& shape, const TPointF& center)
{
    // The marker grows slowly with the zoom: 3 pixels at scale 10, 4 at scale 100. Holes of a
    // shown stitch pattern get a smaller, fainter one.
    const bool patternShown = m_context.ShowStitchPattern && !m_context.SelectNextStitchingHoleMode;
    const bool smallMarker = shape.is(TShapeKind::Hole) && patternShown;
    const double radius = smallMarker ? (logScale() - 1.0) / 10.0 + 2.0 : logScale() + 2.0;
    // Zoomed out below scale 0.01 the formula gives no radius; an unset scale gives none at all.
    if (!(radius > 0.0) || !std::isfinite(radius))
        return;
    const QPointF c = center.toQPointF();
    canvas.FillEllipse(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius),
                       smallMarker ? 0.3 : 0.6);
}
