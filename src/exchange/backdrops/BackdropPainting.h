#pragma once

#include "editor/paint/CanvasPainter.h"
#include "model/backdrop/Backdrop.h"

#include <QImage>
#include <QSize>
#include <memory>
#include <vector>

class TCanvas;
class TViewTransform;

// How the backdrops are painted: their opacity and, for the chosen one, the selection frame.
struct TBackdropPaintStyle {
    double Opacity = 0.8;
    TAlphaColor SelectionColor = 0xFFFF5500;
    float SelectionThickness = 2.0f;
};

// Paints tracing images, each turned about its top-left corner. On the screen an image is drawn
// from a copy scaled to its size at the current zoom (made when the zoom changes, kept while it
// stays), so that a paint costs a plain copy of pixels; printing draws the image itself.
class TBackdropPainter {
  public:
    void paint(TCanvas& canvas, const TPaintTarget& target,
               const std::vector<std::unique_ptr<TBackdrop>>& backdrops,
               const TBackdropPaintStyle& style) const;
    // Images kept at the zoom of the last screen paint (for tests).
    size_t cachedImageCount() const { return FCache.size(); }

  private:
    struct TScaledImage {
        qint64 SourceKey = 0;
        QSize Size;
        QImage Image;
        bool Used = false;
    };
    // The picture to draw for `source` at `size` canvas pixels.
    const QImage& scaledImage(const QImage& source, const QSize& size) const;
    void draw(TCanvas& canvas, const TPaintTarget& target, const TBackdrop& backdrop,
              const TBackdropPaintStyle& style) const;

    mutable std::vector<TScaledImage> FCache;
};
