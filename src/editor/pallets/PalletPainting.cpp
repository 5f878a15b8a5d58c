/*
 * Draws one line-type entry as a picture, either as a small swatch or as a larger sample, on a
 * canvas that the caller supplies. Both painters reset the transform and clear to the background
 * of the entry's mode before they set a pen, so neither depends on what was on the canvas before.
 * The pen is canvas state and holds until the next usePen call, which is why the frame and the
 * cross of a swatch each set their own.
 */
#include "editor/pallets/PalletPainting.h"

#include "model/shape/DrawPallet.h"
#include "platform/Canvas.h"

#include <QPainterPath>

namespace {

TAlphaColor backgroundOf(const TDrawPallet& pallet)
{
    return pallet.IsBlackBackgroundMode() ? alphacolor::Black : alphacolor::White;
}

// Sets all four properties together, so that no dash or thickness of the previous pen carries over
// into the next strokes.
void usePen(TCanvas& canvas, TAlphaColor color, float thickness, TStrokeDash dash)
{
    canvas.setStrokeColor(color);
    canvas.setFillColor(color);
    canvas.setStrokeThickness(thickness);
    canvas.setStrokeDash(dash);
}

} // namespace

void paintPalletSwatch(TCanvas& canvas, const TDrawPallet& pallet, float lineFactor)
{
    const double w = canvas.width();
    const double h = canvas.height();
    canvas.resetTransform();
    canvas.Clear(backgroundOf(pallet));

    usePen(canvas, pallet.Color(), float(double(pallet.Thickness()) * double(lineFactor)),
           pallet.Dash());
    // The end at x = 999 lies past the right edge of any narrower swatch, so the line spans it
    // whatever its width.
    canvas.DrawLine(QPointF(0, h / 2), QPointF(999, h / 2));

    constexpr float kMarkThickness = 2.0f;
    if (pallet.IsSelected()) {
        usePen(canvas, 0xFFFF0000, kMarkThickness, TStrokeDash::Solid);
        // Inset by half the pen so that the whole frame lies inside the swatch.
        canvas.DrawRect(QRectF(1, 1, w - 2, h - 2));
    }
    if (!pallet.IsVisible()) {
        // The opposite of the background colour, so that the cross shows in both modes.
        const TAlphaColor cross =
            pallet.IsBlackBackgroundMode() ? alphacolor::White : alphacolor::Black;
        usePen(canvas, cross, kMarkThickness, TStrokeDash::Solid);
        canvas.DrawLine(QPointF(0, 0), QPointF(w, h));
        canvas.DrawLine(QPointF(0, h), QPointF(w, 0));
    }
}

void paintPalletSample(TCanvas& canvas, const TDrawPallet& pallet)
{
    const double w = canvas.width();
    const double h = canvas.height();
    canvas.resetTransform();
    canvas.Clear(backgroundOf(pallet));
    usePen(canvas, pallet.Color(), pallet.Thickness(), pallet.Dash());

    canvas.DrawLine(QPointF(5, 5), QPointF(w - 5, 5));

    QPainterPath triangle;
    triangle.moveTo(w / 2, 10);
    triangle.lineTo(w - 5, h - 5);
    triangle.lineTo(5, h - 5);
    triangle.closeSubpath();
    canvas.DrawPath(triangle);

    constexpr double kRadius = 50;
    const QPointF centre(w / 2, h / 2 + 30);
    canvas.DrawEllipse(
        QRectF(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius, 2 * kRadius));

    // Row 0 runs from x = 5 to 95 at y = 15, and row 14 only to x = 11 at y = 155.
    for (int i = 0; i < 15; ++i) {
        const double y = 15 + 10 * i;
        canvas.DrawLine(QPointF(5, y), QPointF(95 - 6 * i, y));
    }

    QPainterPath curve;
    curve.moveTo(130, 20);
    curve.cubicTo(280, 80, 160, 180, 220, 200);
    canvas.DrawPath(curve);
}
