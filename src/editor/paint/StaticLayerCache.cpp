/*
 * Keeps a painted picture of the static layers and picks the cheapest way to bring it up to date.
 * update compares a key of everything but the offset: with an equal key it keeps the picture or
 * tries move, otherwise it repaints in full. A full repaint goes through paintOverBase first and
 * falls back to paint, which also fills the strips that move uncovers. These helpers read FKey and
 * the image's size and pixel ratio, so update sets those before calling them.
 */
#include "editor/paint/StaticLayerCache.h"

#include "editor/paint/CanvasPainter.h"
#include "editor/view/ViewTransform.h"
#include "platform/PainterCanvas.h"

#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// A move of the view is taken as whole device pixels when it is this close to them.
constexpr double kWholePixelTolerance = 1e-3;

// Moves the pixels of `image` by (dx, dy) device pixels, in place; what moves off is lost and
// the uncovered strips keep stale pixels.
void movePixels(QImage& image, int dx, int dy)
{
    // Needs |dx| < width and |dy| < height, which move checks; a larger dx would make the row
    // length wrap round to a huge unsigned number.
    const int width = image.width();
    const int height = image.height();
    const qsizetype stride = image.bytesPerLine();
    const int bytesPerPixel = image.depth() / 8;
    const size_t rowBytes = size_t(width - std::abs(dx)) * size_t(bytesPerPixel);
    uchar* bits = image.bits();
    const auto moveRow = [&](int y) {
        // With dx = 3 each row is copied from column 0 to column 3; with dx = -3, from column 3 to
        // column 0.
        uchar* to = bits + qsizetype(y) * stride + qsizetype(std::max(dx, 0)) * bytesPerPixel;
        const uchar* from =
            bits + qsizetype(y - dy) * stride + qsizetype(std::max(-dx, 0)) * bytesPerPixel;
        // With dy = 0 source and target lie in the same row and overlap, which memmove allows and
        // memcpy does not.
        std::memmove(to, from, rowBytes);
    };
    // Rows are taken before they are overwritten.
    if (dy > 0) {
        // Moving down, row y reads row y - dy above it, so the walk starts at the bottom. Moving
        // up it starts at the top.
        for (int y = height - 1; y >= dy; --y)
            moveRow(y);
    } else {
        for (int y = 0; y < height + dy; ++y)
            moveRow(y);
    }
}

// Whole device pixels of a move of `canvasPixels` at `ratio`, when it is that.
bool wholeDevicePixels(double canvasPixels, qreal ratio, int& device)
{
    const double scaled = canvasPixels * ratio;
    const double whole = std::round(scaled);
    // Negated so that a NaN is refused too; the 1e9 limit keeps the conversion to int in range. At
    // ratio 1.5 a move of 2 canvas pixels is 3 device pixels and passes, a move of 1 is 1.5 and
    // fails.
    if (!(std::abs(scaled - whole) < kWholePixelTolerance) || std::abs(whole) > 1e9)
        return false;
    device = int(whole);
    return true;
}

} // namespace

TStaticLayerCache::TKey TStaticLayerCache::keyOf(const TCanvasPainter& painter, const QSize& size,
                                                 qreal pixelRatio) const
{
    TKey key;
    key.Revision = painter.StaticRevision();
    key.Size = size;
    key.PixelRatio = pixelRatio;
    key.Scale = painter.screenTarget().View->Scale();
    key.AboveUnderlay = painter.LiveUnderlay();
    return key;
}

TStaticLayerCache::TRefresh TStaticLayerCache::update(const TCanvasPainter& painter,
                                                      const QSize& size, qreal pixelRatio)
{
    const TKey key = keyOf(painter, size, pixelRatio);
    const TPointF offset = painter.screenTarget().View->Offset();
    if (FValid && key == FKey) {
        if (offset == FOffset)
            return TRefresh::Kept;
        // A refused move has changed nothing yet, so falling through to the full repaint is fine.
        if (move(painter, offset - FOffset))
            return TRefresh::Moved;
    }
    const QSize pixels = (QSizeF(size) * pixelRatio).toSize();
    if (FImage.size() != pixels)
        FImage = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    // Set even when the image is reused, because the same pixel size can come from another canvas
    // size and ratio.
    FImage.setDevicePixelRatio(pixelRatio);
    FKey = key;
    FOffset = offset;
    FValid = true;
    if (!paintOverBase(painter))
        paint(painter, QRect());
    return TRefresh::Painted;
}

bool TStaticLayerCache::move(const TCanvasPainter& painter, const TPointF& delta)
{
    const qreal ratio = FKey.PixelRatio;
    int dx = 0, dy = 0;
    if (!wholeDevicePixels(double(delta.x), ratio, dx) ||
        !wholeDevicePixels(double(delta.y), ratio, dy) || std::abs(dx) >= FImage.width() ||
        std::abs(dy) >= FImage.height())
        return false;
    // A difference within the tolerance gives dx = dy = 0: no pixels change, no strip is painted,
    // and FOffset stays, so later differences are still measured from what the picture shows.
    movePixels(FImage, dx, dy);
    // The offset the picture now shows, kept to whole device pixels so that small differences
    // never add up.
    FOffset = TPointF(float(double(FOffset.x) + dx / ratio), float(double(FOffset.y) + dy / ratio));
    // The strips that came into view, in canvas pixels, rounded outwards.
    const QSize size = FKey.Size;
    // 3 device pixels at ratio 2 are 1.5 canvas pixels, so a strip 2 wide is painted. Rounding
    // down would leave a stale column.
    const auto toCanvas = [ratio](int device) { return int(std::ceil(device / ratio)); };
    if (dx != 0) {
        const int w = toCanvas(std::abs(dx));
        paint(painter, QRect(dx > 0 ? 0 : size.width() - w, 0, w, size.height()));
    }
    // After a diagonal move the two strips share a corner, which is painted twice; paint clears
    // its region first, so nothing blends with itself.
    if (dy != 0) {
        const int h = toCanvas(std::abs(dy));
        paint(painter, QRect(0, dy > 0 ? 0 : size.height() - h, size.width(), h));
    }
    return true;
}

bool TStaticLayerCache::paintOverBase(const TCanvasPainter& painter)
{
    std::optional<TCanvasPainter::TBaseKey> key = painter.baseKey();
    // While the underlay is live the picture must stay transparent below its layers, so no base is
    // used and its memory is released.
    if (!key || FKey.AboveUnderlay) {
        FBase = QImage();
        FBaseKey.reset();
        return false;
    }
    // The base has a key of its own, so it can outlast a change of the drawing revision that
    // forces the picture to be repainted.
    if (FBase.size() != FImage.size() || FBase.devicePixelRatio() != FImage.devicePixelRatio() ||
        FBaseKey != key) {
        FBase = QImage(FImage.size(), FImage.format());
        FBase.setDevicePixelRatio(FImage.devicePixelRatio());
        QPainter basePainter(&FBase);
        TPainterCanvas canvas(basePainter);
        painter.paintBase(canvas, painter.screenTarget());
        FBaseKey = key;
    }
    // Both images have the same size and format, hence the same row layout, so one block copy
    // does. The base painter has already ended with the block above.
    std::memcpy(FImage.bits(), FBase.constBits(), size_t(FBase.sizeInBytes()));
    QPainter imagePainter(&FImage);
    TPainterCanvas canvas(imagePainter);
    painter.paintAboveBase(canvas, painter.screenTarget());
    return true;
}

void TStaticLayerCache::paint(const TCanvasPainter& painter, const QRect& region)
{
    // A new QImage has undefined pixels and a reused one the old picture, which would show through
    // between the layers.
    if (region.isEmpty() && FKey.AboveUnderlay)
        FImage.fill(Qt::transparent);
    QPainter imagePainter(&FImage);
    if (!region.isEmpty()) {
        imagePainter.setClipRect(region);
        // Source mode writes the transparent pixels over the stale ones; with SourceOver, filling
        // with transparent would change nothing.
        imagePainter.setCompositionMode(QPainter::CompositionMode_Source);
        imagePainter.fillRect(region, Qt::transparent);
        imagePainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    TPainterCanvas canvas(imagePainter);
    TPaintTarget target = painter.screenTarget();
    target.Region = region;
    if (FKey.AboveUnderlay)
        painter.paintAboveUnderlay(canvas, target);
    else
        painter.paintStaticLayers(canvas, target);
}
