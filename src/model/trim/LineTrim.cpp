#include "model/trim/LineTrim.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "model/trim/NewPiece.h"

namespace {

constexpr float kShortestLinePiece = 0.1f;

std::unique_ptr<TKV_Path> linePiece(const TKV_Path& line, const TPointF& from, const TPointF& to)
{
    if (roundToHundredth(distanceOf(from, to)) <= kShortestLinePiece)
        return nullptr;
    auto piece = newShapeWithPenOf(line);
    piece->drawLinePath(from, to);
    return piece;
}

} // namespace

TLinePieces trimLine(const TKV_Path& line, const TPointF& endSide, const TPointF& startSide)
{
    const TPointF start = line.StartPt();
    const TPointF end = line.EndPt();
    const double dA = distanceOf(start, startSide);
    const double dB = distanceOf(end, endSide);
    const double dC = distanceOf(start, endSide);
    const double dE = distanceOf(end, startSide);
    // Usually the start-side point is the nearer one to the start; the other pairing covers a
    // line whose points came the other way round.
    const bool usual = dC + dE > dA + dB;
    TLinePieces pieces;
    pieces.piece1 = linePiece(line, start, usual ? startSide : endSide);
    pieces.piece2 = linePiece(line, end, usual ? endSide : startSide);
    return pieces;
}
