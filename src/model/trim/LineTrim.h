#pragma once

#include "platform/PointF.h"

#include <memory>

class TKV_Path;

// What is left of a line after the piece between two of its points is cut out.
struct TLinePieces {
    std::unique_ptr<TKV_Path> piece1; // from the line's start towards the cut
    std::unique_ptr<TKV_Path> piece2; // from the line's end towards the cut (reversed)
};

// Cuts the piece between `endSide` and `startSide` (the neighbour points of a click) out of the
// line. A piece of 0.1 mm or less (to the hundredth) is not made. The pieces have the line's pen.
TLinePieces trimLine(const TKV_Path& line, const TPointF& endSide, const TPointF& startSide);
