/*
 * Walks a set of shapes end to end and lists the holes met, with their distances from the start.
 * nearestShapeByEnds picks the next shape and its direction, the shape is cut into straight
 * pieces, and takeHoleOnSegment moves the holes on each piece out of the pool. Shapes and holes
 * are removed once used, so the walk ends and a hole at a joint counts once.
 */
#include "drafting/boxstitch/StretchWalk.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

namespace {

bool touches(const TKV_Path& shape, const TPointF& pt)
{
    return distanceOf(shape.StartPt(), pt) < kOnPathTolerance ||
           distanceOf(shape.EndPt(), pt) < kOnPathTolerance;
}

// The hole of the pool on the piece a-b nearest to a; taken out of the pool. Null when none.
const TKV_Path* takeHoleOnSegment(std::vector<const TKV_Path*>& pool, const TPointF& a,
                                  const TPointF& b)
{
    const float length = distanceOf(a, b);
    if (!(length > 0))
        return nullptr;
    const float roundedLength = roundToHundredth(length);
    auto best = pool.end();
    float bestDistance = 0;
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        const TPointF m = (*it)->storedCenter();
        const float toA = distanceOf(a, m);
        const float toB = distanceOf(b, m);
        // A hole beyond one end is farther from the other end than the piece is long. Rounding
        // spares a hole sitting on an end: on a 10 mm piece, 10.003 passes as 10.00, while 10.02
        // is skipped.
        if (roundedLength < roundToHundredth(toA) || roundedLength < roundToHundredth(toB))
            continue;
        if (!(calcTriangleHeight(length, toB, toA) < kOnPathTolerance))
            continue;
        if (best == pool.end() || toA < bestDistance) {
            best = it;
            bestDistance = toA;
        }
    }
    if (best == pool.end())
        return nullptr;
    const TKV_Path* hole = *best;
    pool.erase(best);
    return hole;
}

} // namespace

int nearestShapeByEnds(const std::vector<const TKV_Path*>& shapes, const TPointF& pt, bool& reverse)
{
    int best = -1;
    bool bestTouches = false;
    float bestSum = 0;
    for (int i = 0; i < int(shapes.size()); ++i) {
        const TKV_Path& shape = *shapes[size_t(i)];
        const bool touching = touches(shape, pt);
        const float sum = distanceOf(shape.StartPt(), pt) + distanceOf(shape.EndPt(), pt);
        // Touching outranks the sum. From (0, 0), a line from (0, 0) to (50, 0) with sum 50 beats
        // one from (1, 0) to (3, 0) with sum 4.
        const bool better = best < 0 || (touching && !bestTouches) ||
                            (touching == bestTouches && sum < bestSum);
        if (better) {
            best = i;
            bestTouches = touching;
            bestSum = sum;
        }
    }
    if (best >= 0) {
        const TKV_Path& shape = *shapes[size_t(best)];
        reverse = distanceOf(shape.StartPt(), pt) > distanceOf(shape.EndPt(), pt);
    }
    return best;
}

TStretchWalk walkHolesAlongShapes(std::vector<const TKV_Path*> shapes,
                                  std::vector<const TKV_Path*> pool, const TPointF& from)
{
    TStretchWalk walk;
    bool reverse = false;
    int index = nearestShapeByEnds(shapes, from, reverse);
    while (index >= 0) {
        const TKV_Path* shape = shapes[size_t(index)];
        shapes.erase(shapes.begin() + index);
        // The far end of the shape, kept as the walk's position if the shape yields no pieces.
        TPointF at = reverse ? shape->StartPt() : shape->EndPt();
        for (const TRectF& piece : shape->getIntervals(reverse)) {
            const TPointF a = piece.topLeft();
            const TPointF b = piece.bottomRight();
            while (const TKV_Path* hole = takeHoleOnSegment(pool, a, b)) {
                walk.Walked.push_back(hole);
                walk.Distances.push_back(walk.Total + double(distanceOf(a, hole->storedCenter())));
            }
            // Added after the piece's holes, whose distances count from its start: after a 10 mm
            // piece, a hole 2 mm into the next is at 12. A jump between separate shapes adds
            // nothing.
            walk.Total += double(distanceOf(a, b));
            at = b;
        }
        index = nearestShapeByEnds(shapes, at, reverse);
    }
    return walk;
}
