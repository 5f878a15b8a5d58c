/*
 * Thins the marks in place in two passes: the first records the last mark at each pixel, the
 * second keeps the marks that hold their pixel.
 */
#include "editor/paint/TopmostMarks.h"

#include <algorithm>
#include <cmath>

void TTopmostMarks::keepTopmost(std::vector<TMark>& marks, int width, int height)
{
    if (marks.size() < kFewMarks || width <= 0 || height <= 0)
        return;
    const auto pixelOf = [&](const QPointF& p) -> long long {
        const double x = std::floor(p.x());
        const double y = std::floor(p.y());
        if (!(x >= 0 && x < width && y >= 0 && y < height))
            return -1; // off the canvas, or not a number
        return static_cast<long long>(y) * width + static_cast<long long>(x);
    };
    // Also clears the entries left by the previous call.
    FLastAtPixel.assign(static_cast<size_t>(width) * static_cast<size_t>(height), -1);
    for (size_t k = 0; k < marks.size(); ++k) {
        if (const long long pixel = pixelOf(marks[k].centre); pixel >= 0)
            FLastAtPixel[size_t(pixel)] = int(k);
    }
    size_t kept = 0;
    for (size_t k = 0; k < marks.size(); ++k) {
        const long long pixel = pixelOf(marks[k].centre);
        // Marks 0, 1, 2 at pixels 5, 5, 7 leave 1 and 2. `kept` never passes k, so no unread mark
        // is overwritten.
        if (pixel < 0 || FLastAtPixel[size_t(pixel)] == int(k))
            marks[kept++] = marks[k];
    }
    marks.resize(kept);
}
