#pragma once

#include "platform/AlphaColor.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <map>
#include <tuple>
#include <vector>

class TCanvas;

// Equal filled circles painted by the thousand, fast: each colour's circle is painted once for
// every eighth-pixel offset into a small image (when first needed, then kept), and a mark is a
// copy of the image whose offset matches its place. The picture is the one TCanvas::FillEllipse
// paints, each mark within a sixteenth of a device pixel of its place. The picture of all the marks
// is kept too: a repaint with the same marks (the canvas painted again for the cursor or a key)
// copies it.
class TMarkStamps {
  public:
    // A mark: its centre in canvas pixels and its colour (opaque).
    struct TPlacedMark {
        QPointF centre;
        TAlphaColor color = 0;
        bool operator==(const TPlacedMark&) const = default;
    };

    // Circles of `radius` canvas pixels on a canvas of this pixel ratio.
    TMarkStamps(float radius, double pixelRatio);

    double pixelRatio() const { return FRatio; }
    // Paints the marks in their order over a canvas of `size` canvas pixels.
    void paint(TCanvas& canvas, const std::vector<TPlacedMark>& marks, const QSize& size);

  private:
    // A filled circle about `centre` (canvas pixels).
    void stamp(TCanvas& canvas, const QPointF& centre, TAlphaColor color);
    static constexpr int kPhases = 8; // offsets per device pixel, along each axis

    const QImage& imageOf(TAlphaColor color, int phaseX, int phaseY);

    double FRadius;   // device pixels
    double FRatio;
    int FSide;        // of the images, device pixels
    double FCentre;   // of the circle at offset 0, device pixels from the image's corner
    std::map<std::tuple<TAlphaColor, int, int>, QImage> FImages;
    // The marks last painted and their picture over transparency, at device pixels.
    std::vector<TPlacedMark> FPictureMarks;
    QImage FPicture;
};
