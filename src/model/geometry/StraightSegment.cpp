/*
 * Finds the piece of the given outlines that fits a point best and returns its shape and
 * direction. Pieces whose span excludes the point are dropped, and the smallest sum of distances
 * to both ends wins. Without a match the output arguments stay unchanged.
 */
#include "model/geometry/StraightSegment.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

#include <algorithm>

bool isPointInSpan(const TPointF& a, const TPointF& b, const TPointF& pt)
{
    // Both ends count and may come in either order. Between 0 and 10, 10.004 rounds to 10 and
    // passes, while 10.006 rounds to 10.01 and fails.
    const auto within = [](float u, float v, float w) {
        const float lo = roundToHundredth(std::min(u, v));
        const float hi = roundToHundredth(std::max(u, v));
        const float x = roundToHundredth(w);
        return lo <= x && x <= hi;
    };
    return within(a.x, b.x, pt.x) && within(a.y, b.y, pt.y);
}

bool findNearestStraightSegment(const std::vector<const TKV_Path*>& shapes, const TPointF& pt,
                                const TKV_Path*& shape, TPointF& dir)
{
    const TPathSegment* best = nullptr;
    const TKV_Path* bestShape = nullptr;
    float bestSum = 0;
    for (const TKV_Path* candidate : shapes) {
        const TPathSegments& outline = candidate->pathSegments();
        // The span test rounds to the hundredth: a box widened by that much keeps every piece
        // that could pass it.
        if (!outline.box.inflated(kSamePointResolution, kSamePointResolution).contains(pt))
            continue;
        for (const TPathSegment& seg : outline.segments) {
            if (!isPointInSpan(seg.a, seg.b, pt) || isSamePoint(seg.a, seg.b, kSameToHundredth))
                continue;
            const float toStart = distanceOf(pt, seg.a);
            const float toEnd = distanceOf(pt, seg.b);
            const float length = roundToHundredth(seg.length);
            if (length < roundToHundredth(toStart) || length < roundToHundredth(toEnd))
                continue;
            // On the piece itself the sum equals its length, and off it the sum is larger, so of
            // two pieces through the point the shorter wins. A tie keeps the earlier one.
            const float sum = toStart + toEnd;
            if (!best || sum < bestSum) {
                best = &seg;
                bestShape = candidate;
                bestSum = sum;
            }
        }
    }
    if (!best)
        return false;
    dir = calcUnitVector(best->a, best->b);
    shape = bestShape;
    return true;
}
