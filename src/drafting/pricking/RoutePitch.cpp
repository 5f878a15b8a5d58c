/*
 * Tries pitches along a route and keeps the walk with the smallest gap, using the first walk's
 * estimate as the centre of the search.
 */
#include "drafting/pricking/RoutePitch.h"

TRoutePitch findRoutePitch(const TRouteWalker& walker, float pitch,
                           const TClosingPitchSearch& search)
{
    TRoutePitch result;
    float bestGap = 2147483648.0f;
    const auto keepIfBetter = [&](TRouteTry&& walk) {
        if (walk.Endless)
            result.HitWalkBound = true;
        // A stopped walk has an estimate of 0, so it can't be kept.
        if (walk.Estimate > 0 && bestGap > walk.Gap) {
            bestGap = walk.Gap;
            result.BestEstimate = walk.Estimate;
            result.Best = std::move(walk);
        }
    };
    const auto tryPitch = [&](float p) {
        TRouteTry walk = walker.walk(p, 0);
        // Read before the walk is moved from.
        const bool branched = walk.Branched;
        keepIfBetter(std::move(walk));
        if (branched)
            keepIfBetter(walker.walk(p, 1));
    };

    tryPitch(pitch);
    // Saved now, since later tries may overwrite BestEstimate.
    result.FirstEstimate = result.BestEstimate;
    const float first = result.FirstEstimate;
    if (search.AutoPitch && first > 0)
        searchAroundPitch(search, first, bestGap, tryPitch);
    return result;
}
