#include "drafting/pricking/ClosedOutlineWalk.h"

#include "drafting/pricking/StitchDirection.h"
#include "editor/document/IntersectionBookkeeping.h"
#include "model/geometry/Geometry.h"
#include "model/geometry/StraightSegment.h"
#include "model/intersections/Intersection.h"
#include "model/shape/KV_Path.h"

#include <algorithm>
#include <cmath>

namespace {

// A walk that has gone this many times round the outline (plus a few pitches) is not going to
// close.
constexpr double kWalkBoundRounds = 2.0;

// The unsigned angle in radians between a - centre and b - centre.
double angleAt(const TPointF& centre, const TPointF& a, const TPointF& b)
{
    const double c = std::clamp(double(calcCosBetween(a - centre, b - centre)), -1.0, 1.0);
    return std::acos(c);
}

} // namespace

bool isBetweenPlacedHoles(const TPointF& pt, const std::vector<TPointF>& positions)
{
    for (size_t k = 0; k + 1 < positions.size(); ++k) {
        const TPointF& a = positions[k];
        const TPointF& b = positions[k + 1];
        const float span = roundToHundredth(distanceOf(a, b));
        // The lens lies within `span` of a: a cheap box test first.
        if (std::fabs(pt.x - a.x) > span + kSamePointResolution ||
            std::fabs(pt.y - a.y) > span + kSamePointResolution)
            continue;
        if (span >= roundToHundredth(distanceOf(a, pt)) &&
            span >= roundToHundredth(distanceOf(b, pt)))
            return true;
    }
    return false;
}

TClosedOutlineWalker::TClosedOutlineWalker(const TShapeList& drawing,
                                           std::vector<const TKV_Path*> shapes, int layerId)
    : FDrawing(drawing), FShapes(std::move(shapes)), FLayerId(layerId)
{
    for (const TKV_Path* shape : FShapes) {
        for (const TPathSegment& seg : shape->pathSegments().segments)
            FOutlineLength += seg.length;
    }
}

TOutlineWalk TClosedOutlineWalker::walk(float pitch, const TPointF& start, bool withAngles) const
{
    pitch = std::max(pitch, kMinPitch);
    const double bound = kWalkBoundRounds * FOutlineLength + 2.0 * pitch;
    TOutlineWalk result;
    // One probe, rebuilt at each position; it never enters the drawing.
    TKV_Path probe(-1, 0xFF000000, 1.0f, TStrokeDash::Solid, -1);
    probe.setLayerID(FLayerId);
    TIntersections hits;
    std::vector<TPointF> candidates;
    TPointF centre = start;
    TPointF prev(0, 0);
    TPointF dir(0, 0);
    while (!isBetweenPlacedHoles(centre, result.Positions)) {
        if (double(result.Positions.size()) * pitch > bound) {
            result.Endless = true;
            break;
        }
        probe.drawEllipsePath(centre, 2 * pitch, 2 * pitch);
        hits.Clear();
        calcIntersectionsOfShape(FDrawing, FShapes, hits, probe);
        candidates.clear();
        for (const TIntersection& hit : hits)
            candidates.push_back(hit.Point);

        // The piece under the centre: wanted for a lone crossing and for the holes' rotation.
        const TKV_Path* segShape = nullptr;
        TPointF segDir;
        const bool onSegment = (candidates.size() == 1 || withAngles) &&
                               findNearestStraightSegment(FShapes, centre, segShape, segDir);
        // A single crossing (the circle reaches past the outline's end of a shape): the nearer
        // end of the shape under the centre is the other way on.
        if (candidates.size() == 1 && onSegment) {
            const TPointF s = segShape->StartPt();
            const TPointF e = segShape->EndPt();
            candidates.push_back(distanceOf(centre, e) <= distanceOf(centre, s) ? e : s);
        }
        // The crossing that turns back least from where the walk came from; the earliest on a
        // tie. At the start `prev` is the origin of the drawing.
        const TPointF* next = nullptr;
        double widest = -1;
        for (const TPointF& c : candidates) {
            const double angle = angleAt(centre, prev, c);
            if (angle > widest) {
                widest = angle;
                next = &c;
            }
        }
        if (withAngles) {
            // Where no piece lies under the centre the holes keep the previous direction.
            if (onSegment)
                dir = segDir;
            TPointF unused;
            float angle = 0;
            calcDirectionAndAngle(TPointF(0, 0), dir, unused, angle);
            result.Angles.push_back(angle);
        }
        result.Positions.push_back(centre);
        prev = centre;
        // No crossing: the outline is smaller than the circle; this position is the last.
        if (!next)
            break;
        centre = *next;
    }
    result.Gap = distanceOf(start, prev);
    return result;
}
