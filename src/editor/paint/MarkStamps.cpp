/*
 * Paints many equal circles by copying small prepared images instead of filling each one. paint()
 * rebuilds a picture of all the marks when they or the device size change, then lays it on the
 * canvas. For each mark, stamp() splits the centre into a whole device pixel and a phase, and
 * imageOf() supplies the image for that colour and phase.
 */
#include "editor/paint/MarkStamps.h"

#include "platform/Canvas.h"
#include "platform/PainterCanvas.h"

#include <QPainter>
#include <cmath>

// FSide and FCentre are computed from FRadius, so FRadius must stay declared before them. Radius
// 2.5 at ratio 2 gives FRadius 5, FSide 13 and FCentre 6; at phase 7 the circle ends at 11.875,
// still inside the image.
TMarkStamps::TMarkStamps(float radius, double pixelRatio)
    : FRadius(double(radius) * (pixelRatio > 0 ? pixelRatio : 1.0)),
      FRatio(pixelRatio > 0 ? pixelRatio : 1.0),
      FSide(int(std::ceil(2 * FRadius)) + 3), // a pixel of room on each side, and the offset
      FCentre(FRadius + 1)
{
}

void TMarkStamps::paint(TCanvas& canvas, const std::vector<TPlacedMark>& marks, const QSize& size)
{
    const QSize device(int(std::ceil(size.width() * FRatio)), int(std::ceil(size.height() * FRatio)));
    if (device.isEmpty())
        return;
    if (FPicture.size() != device || marks != FPictureMarks) {
        // Painting over transparency and then over the canvas gives what painting over the canvas
        // gives: the marks are laid one over another the same way.
        if (FPicture.size() != device) {
            FPicture = QImage(device, QImage::Format_ARGB32_Premultiplied);
            FPicture.setDevicePixelRatio(FRatio);
        }
        FPicture.fill(Qt::transparent);
        QPainter painter(&FPicture);
        TPainterCanvas pictureCanvas(painter);
        for (const TPlacedMark& mark : marks)
            stamp(pictureCanvas, mark.centre, mark.color);
        painter.end();
        FPictureMarks = marks;
    }
    // The target is the device size divided by the ratio, not `size`, so the rounded-up picture is
    // not rescaled.
    canvas.DrawImage(FPicture, QRectF(QPointF(0, 0), QSizeF(device)),
                     QRectF(0, 0, device.width() / FRatio, device.height() / FRatio));
}

void TMarkStamps::stamp(TCanvas& canvas, const QPointF& centre, TAlphaColor color)
{
    // The image's corner on a whole device pixel, the rest of the place as the image's offset.
    const auto split = [&](double at, int& corner, int& phase) {
        // With FRatio 1 and FCentre 5, a centre at 10.3 gives t = 5.3, corner 5 and phase 2, which
        // puts the circle at 10.25.
        const double t = at * FRatio - FCentre;
        const double whole = std::floor(t);
        phase = int(std::lround((t - whole) * kPhases));
        corner = int(whole);
        // A fraction such as 0.95 rounds to phase 8, which is phase 0 of the next pixel.
        if (phase == kPhases) {
            phase = 0;
            ++corner;
        }
    };
    if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()))
        return;
    int cornerX, cornerY, phaseX, phaseY;
    split(centre.x(), cornerX, phaseX);
    split(centre.y(), cornerY, phaseY);
    const QImage& image = imageOf(color, phaseX, phaseY);
    canvas.DrawImage(image, QRectF(0, 0, FSide, FSide),
                     QRectF(cornerX / FRatio, cornerY / FRatio, FSide / FRatio, FSide / FRatio));
}

const QImage& TMarkStamps::imageOf(TAlphaColor color, int phaseX, int phaseY)
{
    // A miss inserts a null image, filled in below; map nodes do not move, so the returned
    // reference survives later insertions.
    QImage& image = FImages[{color, phaseX, phaseY}];
    if (!image.isNull())
        return image;
    image = QImage(FSide, FSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    TPainterCanvas canvas(painter);
    canvas.setStrokeColor(color);
    canvas.setFillColor(color);
    const double x = FCentre + double(phaseX) / kPhases;
    const double y = FCentre + double(phaseY) / kPhases;
    canvas.FillEllipse(QRectF(x - FRadius, y - FRadius, 2 * FRadius, 2 * FRadius));
    painter.end();
    return image;
}
