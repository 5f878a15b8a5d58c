/*
 * Looks for the pitch at which a walk round a closed outline ends nearest its start. A first walk
 * yields a gap and a position count, from which a better pitch is estimated; pitches around that
 * estimate are then walked and the smallest gap wins. Those walks carry no hole angles, so the
 * chosen pitch is walked once more to get them.
 */
#include "drafting/pricking/ClosingPitch.h"

#include "editor/settings/KV_Options.h"

#include <algorithm>

float estimateClosingPitch(float pitch, float gap, int count)
{
    // A single position leaves count - 1 at zero, which the next case divides by.
    if (count <= 1)
        return pitch;
    if (gap < pitch / 2)
        return float(double(pitch) + double(gap) / (count - 1));
    // Pitch 4, gap 3, 10 positions: nine steps and the closing 3 make 39, so 3.9.
    return float(double(pitch) - (double(pitch) - gap) / count);
}

TClosingPitch findClosingPitch(const TClosedOutlineWalker& walker, const TPointF& start,
                               float pitch, const TClosingPitchSearch& search)
{
    TClosingPitch result;
    const float p0 = std::max(pitch, TClosedOutlineWalker::kMinPitch);
    const TOutlineWalk first = walker.walk(p0, start, false);
    if (first.Endless) {
        result.Pitch = p0;
        result.Walk = first;
        result.HitWalkBound = true;
        return result;
    }
    float bestPitch = p0;
    float bestGap = first.Gap;
    const float est = estimateClosingPitch(p0, first.Gap, int(first.Positions.size()));
    if (search.AutoPitch && est > 0) {
        const auto tryPitch = [&](float p) {
            p = std::max(p, TClosedOutlineWalker::kMinPitch);
            const TOutlineWalk w = walker.walk(p, start, false);
            if (w.Endless) {
                result.HitWalkBound = true;
                return;
            }
            // A tie keeps the earlier pitch; lowering bestGap is also what lets searchAroundPitch
            // stop early.
            if (w.Gap < bestGap) {
                bestGap = w.Gap;
                bestPitch = p;
            }
        };
        searchAroundPitch(search, est, bestGap, tryPitch);
    }
    result.Pitch = bestPitch;
    result.Walk = walker.walk(bestPitch, start, true);
    return result;
}

TClosingPitchSearch pitchSearchOf(const TKV_Options& options, bool autoPitch)
{
    TClosingPitchSearch search;
    search.AutoPitch = autoPitch;
    search.Precision = options.FAutoPitchPrecision;
    search.Steps = options.FAutoPitchSteps;
    search.StopGap = options.FAutoPitchStopGap;
    return search;
}
