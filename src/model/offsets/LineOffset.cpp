#include "model/offsets/LineOffset.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

#include <cmath>

namespace {

enum class TLineDirection { Vertical, Horizontal, Slanted };

TLineDirection directionOf(const TPointF& A, const TPointF& B)
{
    if (roundToHundredth(A.x) == roundToHundredth(B.x))
        return TLineDirection::Vertical;
    if (roundToHundredth(A.y) == roundToHundredth(B.y))
        return TLineDirection::Horizontal;
    return TLineDirection::Slanted;
}

// The unit normal (k, l k) of a slanted line, l = -1 / slope.
void slantedNormal(const TPointF& A, const TPointF& B, double& nx, double& ny)
{
    const double slope = (double(B.y) - A.y) / (double(B.x) - A.x);
    const double l = -1 / slope;
    const double k = std::sqrt(1 / (l * l + 1));
    nx = k;
    ny = l * k;
}

// The point moved to the plus side (sign +1) or the minus side (-1).
TPointF movedPoint(const TPointF& P, const TPointF& A, const TPointF& B, double d, int sign)
{
    switch (directionOf(A, B)) {
    case TLineDirection::Vertical:
        return TPointF(float(P.x + sign * d), P.y);
    case TLineDirection::Horizontal:
        return TPointF(P.x, float(P.y + sign * d));
    case TLineDirection::Slanted:
        break;
    }
    double nx = 0, ny = 0;
    slantedNormal(A, B, nx, ny);
    return TPointF(float(P.x + sign * d * nx), float(P.y + sign * d * ny));
}

bool takesPlus(const TPointF& P, const TPointF& A, const TPointF& B, double d, const TPointF& M)
{
    switch (directionOf(A, B)) {
    case TLineDirection::Vertical:
        return roundToHundredth(M.x) >= roundToHundredth(A.x);
    case TLineDirection::Horizontal:
        return roundToHundredth(A.y) <= roundToHundredth(M.y);
    case TLineDirection::Slanted:
        break;
    }
    // The plus point when the minus point lies farther from the cursor.
    return distanceOf(movedPoint(P, A, B, d, -1), M) > distanceOf(movedPoint(P, A, B, d, 1), M);
}

} // namespace

TPointF offsetPointToCursorSide(const TPointF& P, const TPointF& A, const TPointF& B, double d,
                                const TPointF& M)
{
    return movedPoint(P, A, B, d, takesPlus(P, A, B, d, M) ? 1 : -1);
}

TOffsetCandidates makeLineOffsets(const TKV_Path& line, double distance)
{
    const TPointF A = line.StartPt();
    const TPointF B = line.EndPt();
    TOffsetCandidates candidates;
    for (const int sign : {1, -1}) {
        auto offset = std::make_unique<TKV_Path>(0, 0u, 1.0f, TStrokeDash::Solid, -1);
        offset->drawLinePath(movedPoint(A, A, B, distance, sign),
                             movedPoint(B, A, B, distance, sign));
        (sign > 0 ? candidates.plus : candidates.minus) = std::move(offset);
    }
    return candidates;
}

bool lineOffsetTakesPlus(const TKV_Path& line, const TPointF& M)
{
    // Along the normal the comparison is the same for every point of the line: the start's
    // answer holds for both ends.
    return takesPlus(line.StartPt(), line.StartPt(), line.EndPt(), 1, M);
}
