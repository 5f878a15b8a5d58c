#include "model/trim/BezierTrim.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "model/trim/BezierSplit.h"

namespace {

// A neighbour point this far from an end or more leaves a piece at that end.
constexpr float kShortestBezierPiece = 0.1f;

} // namespace

TBezierTrim trimBezier(TKV_Path& bezier, const TPointF& forward, const TPointF& backward)
{
    const bool inB = distanceOf(backward, bezier.StartPt()) >= kShortestBezierPiece;
    const bool inF = distanceOf(forward, bezier.EndPt()) >= kShortestBezierPiece;
    TBezierTrim result;
    if (inB) {
        // The curve keeps start..B; the rest, B..end, holds the clicked part.
        std::unique_ptr<TKV_Path> rest = splitBezierAtPoint(bezier, backward);
        if (!rest)
            return result;
        result.Cut = true;
        result.KeepsCurve = true;
        // Cut again at F: rest keeps B..F (the clicked part, dropped), F..end remains. When that
        // split fails, the clicked part runs to the end and nothing more remains.
        if (inF)
            result.piece = splitBezierAtPoint(*rest, forward);
        return result;
    }
    if (inF) {
        // The curve start..F is the clicked part and goes; F..end remains.
        result.piece = splitBezierAtPoint(bezier, forward);
        result.Cut = result.piece != nullptr;
        return result;
    }
    // The whole curve lies between its neighbours.
    result.Cut = true;
    return result;
}
