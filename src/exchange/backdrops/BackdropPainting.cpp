#include "exchange/backdrops/BackdropPainting.h"

#include "editor/view/ViewTransform.h"
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>

const QImage& TBackdropPainter::scaledImage(const QImage& source, const QSize& size) const
{
    // Zoomed in beyond the image's own pixels, the image itself is drawn larger.
    const QSize target =
        size.width() >= source.width() || size.height() >= source.height() ? source.size() : size;
    for (TScaledImage& entry : FCache) {
        if (entry.SourceKey == source.cacheKey() && entry.Size == target) {
            entry.Used = true;
            return entry.Image;
        }
    }
    TScaledImage entry;
    entry.SourceKey = source.cacheKey();
    entry.Size = target;
    entry.Used = true;
    const QImage scaled = target == source.size() ? source
                                                  : source.scaled(target, Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation);
    // The format the raster engine copies fastest.
    entry.Image = scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    FCache.push_back(std::move(entry));
    return FCache.back().Image;
}

void TBackdropPainter::paint(TCanvas& canvas, const TPaintTarget& target,
                             const std::vector<std::unique_ptr<TBackdrop>>& backdrops,
                             const TBackdropPaintStyle& style) const
{
    if (target.IsPrinting) {
        for (const auto& backdrop : backdrops)
            draw(canvas, target, *backdrop, style);
        return;
    }
    for (TScaledImage& entry : FCache)
        entry.Used = false;
    for (const auto& backdrop : backdrops)
        draw(canvas, target, *backdrop, style);
    // Copies of images gone or at another zoom are let go.
    std::erase_if(FCache, [](const TScaledImage& entry) { return !entry.Used; });
}

void TBackdropPainter::draw(TCanvas& canvas, const TPaintTarget& target, const TBackdrop& backdrop,
                            const TBackdropPaintStyle& style) const
{
    const QImage& source = backdrop.Bitmap();
    if (source.isNull())
        return;
    const TViewTransform& view = *target.View;
    const TPointF p = view.realToScreen(backdrop.LeftTop());
    const double w = double(backdrop.Width()) * double(view.Scale().x);
    const double h = double(backdrop.Height()) * double(view.Scale().y);
    if (!(std::abs(w) >= 1.0 && std::abs(h) >= 1.0) || !std::isfinite(w) || !std::isfinite(h))
        return;
    // Image frame to canvas: turned about the top-left corner (clockwise on the screen for a
    // positive angle, y pointing down), then moved there.
    QTransform frame;
    frame.translate(p.x, p.y);
    frame.rotate(backdrop.Angle());
    const QRectF rect(0, 0, w, h);
    if (!target.IsPrinting &&
        !frame.mapRect(rect).intersects(QRectF(0, 0, canvas.width(), canvas.height())))
        return;
    const QImage& image = target.IsPrinting
                              ? source
                              : scaledImage(source, QSize(int(std::lround(std::abs(w))),
                                                          int(std::lround(std::abs(h)))));
    canvas.save();
    canvas.setTransform(frame);
    canvas.DrawImage(image, QRectF(0, 0, image.width(), image.height()), rect, style.Opacity);
    // The frame of the chosen backdrop belongs to the screen only.
    if (backdrop.IsSelected() && !target.IsPrinting) {
        canvas.setStrokeColor(style.SelectionColor);
        canvas.setStrokeThickness(style.SelectionThickness);
        canvas.setStrokeDash(TStrokeDash::Dash);
        canvas.DrawRect(rect, 1.0);
    }
    canvas.restore();
}
