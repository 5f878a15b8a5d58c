/*
 * Paints holes of the iron that the source function supplies, in one of three layouts. Each paint
 * asks for a fresh iron, works out a scale in pixels per mm from the widget's size and the iron's
 * larger dimension, and lets drawHole() build and draw each outline.
 */
#include "drafting/ui/PrickingIronPreview.h"

#include "model/irons/PrickingIron.h"
#include "model/shape/KV_Path.h"

#include <QPainter>
#include <algorithm>

namespace {

// Length of the axis cross of the magnified hole, in mm.
constexpr float kAxisLength = 3.0f;

// Draws the hole of the iron at `center` scaled by `scale` and moved by `offset` (pixels).
void drawHole(QPainter& painter, TPrickingIron& iron, const TPointF& center, bool inverted,
              float rotation, float rulerLen, double scale, const QPointF& offset)
{
    TKV_Path hole(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, -1);
    if (!hole.createStichPath(center, inverted, &iron, rotation, rulerLen))
        return;
    painter.save();
    painter.translate(offset);
    painter.scale(scale, scale);
    painter.drawPath(hole.Data().toPainterPath());
    painter.restore();
}

} // namespace

TPrickingIronPreview::TPrickingIronPreview(TKind kind, TIronSource source, QWidget* parent)
    : QWidget(parent), FKind(kind), FSource(std::move(source))
{
}

void TPrickingIronPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0));
    const std::unique_ptr<TPrickingIron> iron = FSource ? FSource() : nullptr;
    if (!iron)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(255, 255, 255));
    // A cosmetic pen ignores the painter's scale, so outlines stay one pixel wide at every
    // magnification.
    pen.setCosmetic(true);
    pen.setWidthF(1.0);
    painter.setPen(pen);
    const double m = std::max(double(iron->Width()), double(iron->Height()));
    const double w = width();
    const double h = height();
    const double pitch = double(iron->Pitch());
    switch (FKind) {
    case TKind::Magnified: {
        const float ruler = FShowAxis ? kAxisLength : 0.0f;
        // The axis cross counts towards the size, so a hole smaller than the cross does not push
        // it out of view. For a 5 mm hole in a 105 pixel widget the scale is 0.95 * 105 / 5 =
        // 19.95.
        const double size = std::max(double(ruler), m);
        if (!(size > 0))
            return;
        drawHole(painter, *iron, TPointF(0, 0), FInverted, 0, ruler, 0.95 * w / size,
                 QPointF(w / 2, h / 2));
        break;
    }
    case TKind::Horizontal: {
        // The pitch is the loop's step; at zero the loop would never end.
        if (!(m > 0) || !(pitch > 0))
            return;
        const double s = 0.8 * h / m;
        // x is in mm and x * s in pixels. At a height of 60, a 5 x 5 mm iron gives s = 9.6; with a
        // pitch of 4 the holes lie 38.4 pixels apart, the first at 48 plus the offset of 30.
        for (double x = iron->Width(); x * s < w; x += pitch)
            drawHole(painter, *iron, TPointF(float(x), 0), FInverted, -90, 0, s,
                     QPointF(h / 2, h / 2));
        break;
    }
    case TKind::Vertical: {
        if (!(m > 0) || !(pitch > 0))
            return;
        const double s = 0.8 * w / m;
        for (double y = iron->Width(); y * s < h; y += pitch)
            drawHole(painter, *iron, TPointF(0, float(y)), FInverted, 0, 0, s, QPointF(w / 2, 0));
        break;
    }
    }
}
