#pragma once

#include "platform/AlphaColor.h"

#include <QImage>
#include <QPointF>
#include <map>
#include <tuple>

class TCanvas;

// Equal filled circles painted by the thousand, fast: each colour's circle is painted once for
// every eighth-pixel offset into a small image (when first needed, then kept), and a mark is a
// copy of the image whose offset matches its place. The picture is the one TCanvas::FillEllipse
// paints, each mark within a sixteenth of a device pixel of its place.
class TMarkStamps {
  public:
    // Circles of `radius` canvas pixels on a canvas of this pixel ratio.
    TMarkStamps(float radius, double pixelRatio);

    double pixelRatio() const { return FRatio; }
    // A filled circle about `centre` (canvas pixels), opaque.
    void stamp(TCanvas& canvas, const QPointF& centre, TAlphaColor color);

  private:
    static constexpr int kPhases = 8; // offsets per device pixel, along each axis

    const QImage& imageOf(TAlphaColor color, int phaseX, int phaseY);

    double FRadius;   // device pixels
    double FRatio;
    int FSide;        // of the images, device pixels
    double FCentre;   // of the circle at offset 0, device pixels from the image's corner
    std::map<std::tuple<TAlphaColor, int, int>, QImage> FImages;
};
