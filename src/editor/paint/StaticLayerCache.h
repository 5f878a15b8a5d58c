#pragma once

#include "editor/paint/CanvasPainter.h"
#include "platform/PointF.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <optional>

// The canvas's picture of its static layers (background, grid, shapes), or while the underlay is
// live of the layers above it over transparency. It is painted again only when the drawing, a
// display setting, the zoom or the canvas size changed. When only the view moved by whole pixels
// (a pan), the picture is moved with it and only the strips that came into view are painted.
// Without an underlay the background and grid are kept apart too, so that a change of the drawing
// paints the shapes over a copy of them.
class TStaticLayerCache {
  public:
    // What an update did.
    enum class TRefresh { Kept, Moved, Painted };

    // Brings the picture up to date with the painter's state and view for a canvas of `size`
    // (canvas pixels) at `pixelRatio` device pixels per canvas pixel.
    TRefresh update(const TCanvasPainter& painter, const QSize& size, qreal pixelRatio);
    const QImage& image() const { return FImage; }
    // The next update paints everything.
    void invalidate() { FValid = false; }

  private:
    // What the picture was painted for, besides the view's offset.
    struct TKey {
        quint64 Revision = 0;
        QSize Size;
        qreal PixelRatio = 0;
        TPointF Scale;
        bool AboveUnderlay = false;
        bool operator==(const TKey&) const = default;
    };
    TKey keyOf(const TCanvasPainter& painter, const QSize& size, qreal pixelRatio) const;
    // Moves the picture with a view whose offset moved by `delta` canvas pixels; false when that
    // is not whole device pixels or leaves nothing of the picture on the canvas.
    bool move(const TCanvasPainter& painter, const TPointF& delta);
    // Paints the layers into `region` (canvas pixels), or into the whole picture when empty.
    void paint(const TCanvasPainter& painter, const QRect& region);
    // Paints the whole picture over a copy of the kept base, painting the base first when it
    // is not up to date; false (and nothing painted) when there can be none.
    bool paintOverBase(const TCanvasPainter& painter);

    QImage FImage;
    TKey FKey;
    // The view's offset the picture shows.
    TPointF FOffset;
    bool FValid = false;
    // The background and grid, and what they were painted for.
    QImage FBase;
    std::optional<TCanvasPainter::TBaseKey> FBaseKey;
};
