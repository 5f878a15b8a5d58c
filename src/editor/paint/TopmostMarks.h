#pragma once

#include <QPointF>
#include <cstddef>
#include <vector>

// Thinning out equal marks painted in great numbers (the intersection dots of a dense drawing seen
// whole). Of the marks whose centres fall on one device pixel, the last is painted over the
// others at the same place, so only it shows: the others need not be painted at all.
class TTopmostMarks {
  public:
    // A mark to paint, in painting order: its centre in device pixels and the caller's number.
    struct TMark {
        QPointF centre;
        int index = 0;
    };

    // Below this many marks all are painted: they cost less than the look-up.
    static constexpr size_t kFewMarks = 4096;

    // Leaves in `marks` (in their order) those not followed by another mark centred on the same
    // pixel of a width x height canvas. Marks centred off the canvas all stay, and all marks when
    // there are fewer than kFewMarks.
    void keepTopmost(std::vector<TMark>& marks, int width, int height);

  private:
    // The last mark found at each pixel, row by row; kept between calls so that painting
    // allocates it once.
    std::vector<int> FLastAtPixel;
};
