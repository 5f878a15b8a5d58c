#pragma once

#include "platform/PointF.h"

#include <cmath>

// The distance measures of picking, in millimetres, computed in double.

// Euclidean distance.
inline double pickDistance(const TPointF& p, const TPointF& q)
{
    return std::hypot(double(p.x) - q.x, double(p.y) - q.y);
}

// Distance from p to the segment a-b: to the nearer end when the foot of the perpendicular lies
// beyond it, else to the foot. Negative for a segment of no length, which has no direction and
// is never hit (its point belongs to the neighbouring segments).
inline double pickDistanceToSegment(const TPointF& p, const TPointF& a, const TPointF& b)
{
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0)
        return -1;
    const double px = double(p.x) - a.x;
    const double py = double(p.y) - a.y;
    const double t = px * dx + py * dy;
    if (t < 0)
        return std::hypot(px, py);
    if (t > lengthSquared)
        return pickDistance(p, b);
    return std::fabs(-px * dy + py * dx) / std::sqrt(lengthSquared);
}

// True when every point of the segment a-b lies farther than `reach` from p along one axis, so
// that its distance from p is surely above `reach`.
inline bool segmentBeyondReach(const TPointF& p, const TPointF& a, const TPointF& b, double reach)
{
    const double px = p.x, py = p.y;
    return (double(a.x) - px > reach && double(b.x) - px > reach) ||
           (px - double(a.x) > reach && px - double(b.x) > reach) ||
           (double(a.y) - py > reach && double(b.y) - py > reach) ||
           (py - double(a.y) > reach && py - double(b.y) > reach);
}
