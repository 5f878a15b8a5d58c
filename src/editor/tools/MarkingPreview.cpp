/*
 * Draws a ring of fixed pixel size and sets the canvas stroke twice, once for the ring and once
 * for what the caller paints next.
 */
#include "editor/tools/MarkingPreview.h"

#include "platform/Canvas.h"

#include <QRectF>

void paintOriginRing(TCanvas& canvas, const QPointF& centre)
{
    constexpr TAlphaColor kYellow = 0xFFFFFF00;
    constexpr double kRadius = 5;
    canvas.setStrokeColor(kYellow);
    canvas.setStrokeThickness(1);
    canvas.setStrokeDash(TStrokeDash::Solid);
    canvas.DrawEllipse(
        QRectF(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius, 2 * kRadius));
    canvas.setStrokeThickness(2);
    canvas.setStrokeDash(TStrokeDash::Dot);
}
