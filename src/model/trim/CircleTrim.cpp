/*
 * Builds both arcs between the two crossings, finds which one holds the clicked point and returns
 * the other. The crossings and the clicked index are checked first, since arcs from bad points or
 * an index outside the outline would be meaningless. The circle itself is not changed.
 */
#include "model/trim/CircleTrim.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "model/trim/NewPiece.h"

#include <cmath>

namespace {

bool liesOnCircle(const TKV_Path& circle, const TPointF& pt)
{
    // A circle's Width is its diameter, unlike an arc's, which is a radius; hence the halving here
    // and in circleArc.
    const double radius = double(circle.Width()) / 2;
    return std::fabs(double(distanceOf(circle.storedCenter(), pt)) - radius) <= kOnPathTolerance;
}

std::unique_ptr<TKV_Path> circleArc(const TKV_Path& circle, const TPointF& from, const TPointF& to,
                                    bool otherWay)
{
    const TPointF centre = circle.storedCenter();
    auto arc = newShapeWithPenOf(circle);
    arc->drawArcPath(centre, TPointF(circle.Width() / 2, circle.Height() / 2), from, to,
                     calcSweepAngle(centre, from, to, 0, otherWay));
    return arc;
}

} // namespace

std::unique_ptr<TKV_Path> trimCircle(const TKV_Path& circle, const TPointF& forward,
                                     const TPointF& backward)
{
    // Without two distinct crossings the neighbour search answers the stored centre and corner,
    // which are no points of the outline: no arc can be made from them.
    if (!liesOnCircle(circle, forward) || !liesOnCircle(circle, backward) ||
        isSamePoint(forward, backward, kSameToHundredth))
        return nullptr;
    const auto& elements = circle.Data().elements();
    // The index must still fit the present outline before it is used to read an element.
    const int index = circle.ClickedPathIndex();
    if (index < 0 || index >= int(elements.size()))
        return nullptr;
    const TPointF clicked = elements[size_t(index)].Point;
    // Both arcs run from backward to forward, one each way round, so together they cover the
    // circle.
    std::unique_ptr<TKV_Path> arcA = circleArc(circle, backward, forward, false);
    std::unique_ptr<TKV_Path> arcB = circleArc(circle, backward, forward, true);
    // A clicked point on a shared end can lie on both arcs; arcA is then the one dropped.
    if (arcA->isOnPath(clicked))
        return arcB;
    if (arcB->isOnPath(clicked))
        return arcA;
    return nullptr;
}
