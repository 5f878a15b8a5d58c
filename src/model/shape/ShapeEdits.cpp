// Small geometric edits that several operations share: cutting an arc into pieces, turning an
// arc into a Bezier curve, reversing a path and moving a path to the origin.
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The largest sweep of one arc piece, in degrees.
constexpr double kMaxPieceSweep = 90;
// Arcs hold less than a full turn; a stray sweep from elsewhere is cut into at most this many
// pieces (ten turns).
constexpr double kMaxArcPieces = 40;

TPointF moved(const TPointF& p, const TPointF& direction, double distance)
{
    return {float(p.x + direction.x * distance), float(p.y + direction.y * distance)};
}

// Unit tangent at an arc end point p that points from p into the arc. `middle` lies on the arc's
// side of every line through the centre and an end point.
TPointF tangentIntoArc(const TPointF& center, const TPointF& p, const TPointF& middle)
{
    const TPointF t = rotateUnitVector(calcUnitVector(center, p), 90);
    const TPointF candidate = moved(p, t, 1);
    const TPointF opposite = moved(p, t, -1);
    return distanceOf(candidate, middle) < distanceOf(opposite, middle) ? t : -t;
}

} // namespace

std::vector<std::unique_ptr<TKV_Path>> TKV_Path::splitArc()
{
    std::vector<std::unique_ptr<TKV_Path>> pieces;
    if (FKind != TShapeKind::Arc || !std::isfinite(FSweepAngle) ||
        !(std::fabs(FSweepAngle) > kMaxPieceSweep))
        return pieces;
    const int count =
        int(std::min(std::ceil(std::fabs(double(FSweepAngle)) / kMaxPieceSweep), kMaxArcPieces));
    const float each = float(double(FSweepAngle) / count);
    const TPointF radius(FWidth, FHeight);
    // Every piece but the last is cut off the front; the shape itself becomes the last piece.
    for (int i = 1; i < count && std::fabs(FSweepAngle) > kMaxPieceSweep; ++i) {
        std::unique_ptr<TKV_Path> piece = createCopy();
        const TPointF cut = rotatePoint(piece->FStartPt, piece->FCenter, each);
        piece->FEndPt = cut;
        piece->FSweepAngle = each;
        FStartPt = cut;
        FSweepAngle = float(double(FSweepAngle) - each);
        piece->drawArcPath(piece->FCenter, radius, piece->FStartPt, piece->FEndPt, each);
        pieces.push_back(std::move(piece));
    }
    drawArcPath(FCenter, radius, FStartPt, FEndPt, FSweepAngle);
    return pieces;
}

void TKV_Path::convertArcToBezier()
{
    const double sweep = std::fabs(double(FSweepAngle));
    if (!(sweep <= 180))
        return;
    const double handle = FWidth * 4.0 / 3.0 * std::tan(sweep * std::numbers::pi / 180.0 / 4.0);
    TPointF startTangent, endTangent;
    if (sweep == 180) {
        // The end points face each other across the centre: both tangents run the same way.
        startTangent =
            rotateUnitVector(calcUnitVector(FCenter, FStartPt), FSweepAngle > 0 ? 90 : -90);
        endTangent = startTangent;
    } else {
        const TPointF middle =
            FCenter + calcUnitVector(FCenter, FStartPt) + calcUnitVector(FCenter, FEndPt);
        startTangent = tangentIntoArc(FCenter, FStartPt, middle);
        endTangent = tangentIntoArc(FCenter, FEndPt, middle);
    }
    drawBezierPath(FStartPt, moved(FStartPt, startTangent, handle),
                   moved(FEndPt, endTangent, handle), FEndPt);
}

void TKV_Path::reversePath()
{
    if (FKind != TShapeKind::Line && FKind != TShapeKind::Arc && FKind != TShapeKind::Bezier)
        return;
    const std::vector<TPathPoint>& points = FData.elements();
    // Only a single open polyline can be reversed point by point. Anything else (a curve, a
    // close, a second figure) is left as it is rather than cut short.
    const bool polyline =
        std::all_of(points.begin() + (points.empty() ? 0 : 1), points.end(),
                    [](const TPathPoint& e) { return e.Kind == TPathPointKind::LineTo; });
    if (!polyline)
        return;
    if (!points.empty()) {
        TPathData reversed;
        TPointF last = points.back().Point;
        reversed.MoveTo(last);
        for (size_t i = points.size() - 1; i-- > 0;) {
            if (points[i].Point != last) {
                last = points[i].Point;
                reversed.LineTo(last);
            }
        }
        setData(reversed);
    }
    std::swap(FStartPt, FEndPt);
    std::swap(FBezierCp1, FBezierCp2);
    FSweepAngle = -FSweepAngle;
}

TPointF TKV_Path::calcCenter()
{
    const TPointF middle = FData.GetBounds().centerPoint();
    // editData drops the cached box and segments, which no longer match the moved outline.
    editData().Translate(-middle.x, -middle.y);
    return {};
}
