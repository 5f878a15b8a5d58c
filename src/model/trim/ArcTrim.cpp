/*
 * Measures what remains on each side of the cut and builds an arc for each side that is long
 * enough. The measured length serves twice: it decides whether a piece is made, and it tells
 * arcPieceSweep which way round the piece runs. The source arc is only read.
 */
#include "model/trim/ArcTrim.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "model/trim/NewPiece.h"

#include <numbers>

namespace {

constexpr float kShortestArcPiece = 0.4f;

bool samePoint(const TPointF& a, const TPointF& b)
{
    return isSamePoint(a, b, kSameToHundredth);
}

std::unique_ptr<TKV_Path> arcPiece(const TKV_Path& arc, const TPointF& from, const TPointF& to,
                                   float length)
{
    auto piece = newShapeWithPenOf(arc);
    piece->drawArcPath(arc.storedCenter(), TPointF(arc.Width(), arc.Height()), from, to,
                       arcPieceSweep(arc, from, to, length));
    return piece;
}

} // namespace

float arcPieceSweep(const TKV_Path& arc, const TPointF& from, const TPointF& to, float length)
{
    // Width is the radius, so pi * Width is half the circle: at radius 10, a piece of 40 exceeds
    // 31.4 and goes the long way.
    const bool longWay = double(length) > std::numbers::pi * double(arc.Width());
    return calcSweepAngle(arc.storedCenter(), from, to, arc.SweepAngle(), longWay);
}

TArcPieces trimArc(const TKV_Path& arc, const TPointF& forward, const TPointF& backward)
{
    TArcPieces pieces;
    // -1 measures back to the arc's start, 1 onward to its end.
    const float len1 = arc.calcLengthFromAPoint(backward, -1);
    const float len2 = arc.calcLengthFromAPoint(forward, 1);
    // A cut point on the arc's own end leaves no piece there, whatever length was measured.
    if (roundToHundredth(len1) > kShortestArcPiece && !samePoint(backward, arc.StartPt()))
        pieces.piece1 = arcPiece(arc, arc.StartPt(), backward, len1);
    if (roundToHundredth(len2) > kShortestArcPiece && !samePoint(forward, arc.EndPt()))
        pieces.piece2 = arcPiece(arc, forward, arc.EndPt(), len2);
    return pieces;
}
