/*
 * Builds the two concentric neighbours of an arc, one for each sign of the distance, and picks a
 * side by testing whether a segment from the centre to the cursor crosses the arc.
 */
#include "model/offsets/ArcOffset.h"

#include "model/geometry/Geometry.h"
#include "model/intersections/IntersectionFinder.h"
#include "model/shape/KV_Path.h"

namespace {

std::unique_ptr<TKV_Path> arcOffset(const TKV_Path& arc, double d)
{
    const TPointF centre = arc.storedCenter();
    const TPointF radii(float(arc.Width() + d), float(arc.Height() + d));
    // Tested on radii rounded to hundredths: 5 with d = -5 gives 0, so that side stays null.
    if (roundToHundredth(radii.x) <= 0 || roundToHundredth(radii.y) <= 0)
        return nullptr;
    const float step = float(d);
    // A negative d makes the step negative too, so the ends move inwards by as much as the radii
    // shrink.
    const TPointF start = arc.StartPt() + calcUnitVector(centre, arc.StartPt()) * step;
    const TPointF end = arc.EndPt() + calcUnitVector(centre, arc.EndPt()) * step;
    auto offset = std::make_unique<TKV_Path>(0, 0u, 1.0f, TStrokeDash::Solid, -1);
    offset->drawArcPath(centre, radii, start, end, arc.SweepAngle());
    return offset;
}

} // namespace

TOffsetCandidates makeArcOffsets(const TKV_Path& arc, double distance)
{
    TOffsetCandidates candidates;
    candidates.plus = arcOffset(arc, distance);
    candidates.minus = arcOffset(arc, -distance);
    return candidates;
}

bool arcOffsetTakesPlus(const TKV_Path& arc, const TPointF& M)
{
    TKV_Path ray(0, 0u, 1.0f, TStrokeDash::Solid, -1);
    ray.drawLinePath(arc.storedCenter(), M);
    // A cursor inside the arc, or in a direction its sweep does not cover, gives no crossing and
    // so selects minus.
    return !calcIntersections(arc, ray, nullptr, false).empty();
}
