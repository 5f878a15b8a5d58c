#include "drafting/pricking/RoutePitch.h"

TRoutePitch findRoutePitch(const TRouteWalker& walker, float pitch,
                           const TClosingPitchSearch& search)
{
    TRoutePitch result;
    float bestGap = 2147483648.0f;
    const auto keepIfBetter = [&](TRouteTry&& walk) {
        if (walk.Endless)
            result.HitWalkBound = true;
        if (walk.Estimate > 0 && bestGap > walk.Gap) {
            bestGap = walk.Gap;
            result.BestEstimate = walk.Estimate;
            result.Best = std::move(walk);
        }
    };
    const auto tryPitch = [&](float p) {
        TRouteTry walk = walker.walk(p, 0);
        const bool branched = walk.Branched;
        keepIfBetter(std::move(walk));
        if (branched)
            keepIfBetter(walker.walk(p, 1));
    };

    tryPitch(pitch);
    result.FirstEstimate = result.BestEstimate;
    const float first = result.FirstEstimate;
    if (search.AutoPitch && first > 0) {
        float d = 0;
        for (int k = 0; k < search.Steps && bestGap >= search.StopGap;) {
            tryPitch(first + d);
            if (d > 0)
                tryPitch(first - d);
            ++k;
            d = float(k) * search.Precision;
        }
    }
    return result;
}
