#include "drafting/pricking/RouteWalk.h"

#include "drafting/pricking/StitchingHoleSearch.h"
#include "editor/document/Document.h"
#include "editor/document/IntersectionBookkeeping.h"
#include "model/geometry/Geometry.h"
#include "model/geometry/StraightSegment.h"
#include "model/intersections/Intersection.h"
#include "model/shape/KV_Path.h"

#include <algorithm>
#include <cmath>

namespace {

// Probe circles are flattened this finely.
constexpr float kProbeFlatness = 0.5f;

// The probe circle of `radius` about `centre`, flattened with the probe's flatness.
void shapeProbe(TKV_Path& probe, const TPointF& centre, float radius)
{
    probe.drawEllipsePath(centre, 2 * radius, 2 * radius);
    TPathData& data = probe.editData();
    data.Clear();
    data.MoveTo(centre);
    data.AddEllipse(TRectF(centre - TPointF(radius, radius), centre + TPointF(radius, radius)));
    probe.flattenAndClean(kProbeFlatness);
}

bool isNearSimulatedHole(const std::vector<TPointF>& positions, const TPointF& pt, float pitch)
{
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
        if (distanceOf(*it, pt) < pitch / 2)
            return true;
    }
    return false;
}

} // namespace

float estimateRoutePitch(float pitch, float gap, int count)
{
    if (gap < pitch / 2) {
        if (count <= 1)
            return pitch;
        return float(double(pitch) + double(gap) / (count - 1));
    }
    return float(double(pitch) - (double(pitch) - gap) / std::max(count, 1));
}

TRouteWalker::TRouteWalker(const TDocument& document, int layerId,
                           std::vector<const TKV_Path*> route, const TPointF& start,
                           const TPointF& end)
    : FDocument(document), FLayerId(layerId), FRoute(std::move(route)), FStart(start), FEnd(end)
{
}

TRouteTry TRouteWalker::walk(float pitch, int choice) const
{
    pitch = std::max(pitch, kMinPitch);
    TRouteTry result;
    // The shapes in walking order, from the start's shape to the end's.
    const std::vector<const TKV_Path*> order(FRoute.rbegin(), FRoute.rend());
    const int lastIndex = int(order.size()) - 1;
    // One probe, rebuilt at each position; it never enters the drawing.
    TKV_Path probe(-1, 0xFF000000, 1.0f, TStrokeDash::Dot, -1);
    probe.setLayerID(FLayerId);
    TIntersections hits;
    TPointF dir(0, 0);

    const auto directionAt = [&](const TPointF& pt) {
        const TKV_Path* shape = nullptr;
        TPointF segDir;
        // Where no straight piece lies under the point the previous direction stays.
        if (findNearestStraightSegment(FRoute, pt, shape, segDir))
            dir = segDir;
        return dir;
    };
    // The place in walking order of a crossing of shape `id` seen from `cur` on the shape at
    // `from`: the same shape or one further on, past only shapes that lie wholly inside the
    // probe (the walk never goes back, nor across a gap to a later part of the route); -1 when
    // none.
    const auto reachableIndex = [&](int id, int from, const TPointF& cur) {
        for (int k = from; k <= lastIndex; ++k) {
            if (order[size_t(k)]->ID() == id)
                return k;
            const TKV_Path& skipped = *order[size_t(k)];
            if (k > from && (distanceOf(cur, skipped.StartPt()) > pitch ||
                             distanceOf(cur, skipped.EndPt()) > pitch))
                return -1;
        }
        return -1;
    };

    // One step from `cur` on the shape at `at`: records cur and finds the next position.
    const auto step = [&](int i, const TPointF& cur, int at, TPointF& next, int& nextAt) {
        shapeProbe(probe, cur, pitch);
        hits.Clear();
        calcIntersectionsOfShape(FDocument.PathList(), FRoute, hits, probe);
        bool found = false;
        for (const TIntersection& h : hits) {
            if (isNearSimulatedHole(result.Positions, h.Point, pitch) ||
                findStitchingHoleNear(FDocument, FLayerId, h.Point, pitch / 2))
                continue;
            const int shapeId = h.PathID1 == probe.ID() ? h.PathID2 : h.PathID1;
            const int index = reachableIndex(shapeId, at, cur);
            if (index < 0)
                continue;
            if (!found || i > 0) {
                next = h.Point;
                nextAt = index;
                found = true;
            } else {
                result.Branched = true;
                if (choice == 0) {
                    next = h.Point;
                    nextAt = index;
                }
            }
        }
        result.Positions.push_back(cur);
        result.Directions.push_back(directionAt(cur));
        return found;
    };

    double walked = -double(pitch);
    TPointF cur = FStart;
    int at = 0;
    float a = 0;
    for (int i = 0;; ++i) {
        TPointF next;
        int nextAt = at;
        const bool found = step(i, cur, at, next, nextAt);
        walked += pitch;
        if (walked > kMaxWalk) {
            result.Endless = true;
            result.Estimate = 0;
            return result;
        }
        a = distanceOf(FEnd, cur);
        // Near the end in a straight line is not enough: a route bending back past its end
        // would stop early, so the walk must also have come onto the end's shape.
        if (!found || (a < pitch && at >= lastIndex))
            break;
        cur = next;
        at = nextAt;
    }
    result.Gap = a;
    const int count = int(result.Positions.size());
    result.Estimate = estimateRoutePitch(pitch, a, count);
    if (!(a < pitch / 2)) {
        // The end itself becomes the last position.
        result.Positions.push_back(FEnd);
        result.Directions.push_back(directionAt(FEnd));
        if (a > pitch / 2)
            result.Gap = std::fabs(a - pitch);
    }
    return result;
}
