#pragma once

#include "drafting/pricking/ClosedOutlineWalk.h"

struct TKV_Options;

// How the pitch that closes an outline best is searched: steps of `Precision` mm to either side
// of the first estimate, at most `Steps` rounds, until a walk closes with a gap below `StopGap`.
struct TClosingPitchSearch {
    bool AutoPitch = true;
    float Precision = 0.001f;
    int Steps = 50;
    float StopGap = 0.1f;
};

// The search as the settings set it, automatic or at the given pitch.
TClosingPitchSearch pitchSearchOf(const TKV_Options& options, bool autoPitch);

// The rounds of a search about `centre`: round k tries centre + k * Precision and, past the
// first, centre - k * Precision, until `Steps` rounds ran or `bestGap`, which the tries keep,
// falls below `StopGap`.
template <class TTryPitch>
void searchAroundPitch(const TClosingPitchSearch& search, float centre, const float& bestGap,
                       TTryPitch tryPitch)
{
    for (int k = 0; k < search.Steps && bestGap >= search.StopGap; ++k) {
        const float d = float(k) * search.Precision;
        tryPitch(centre + d);
        if (d > 0)
            tryPitch(centre - d);
    }
}

// The pitch a closed outline is pricked with and the walk made with it.
struct TClosingPitch {
    float Pitch = 0;
    TOutlineWalk Walk;
    // Some walk was stopped as endless. When the walk at the given pitch was, nothing is
    // searched and `Walk` is that stopped walk.
    bool HitWalkBound = false;
};

// The pitch estimated from a walk at `pitch` that closed with `gap` after `count` positions:
// a last position that nearly fell onto the start spreads the gap over the other intervals,
// otherwise the shortfall of the closing interval is spread over all of them.
float estimateClosingPitch(float pitch, float gap, int count);

// Walks the outline from `start` at `pitch` (at least the walker's smallest pitch) and, with
// automatic pitch, searches around the estimate for the pitch whose walk closes with the smallest
// gap. The result's walk carries the holes' rotations.
TClosingPitch findClosingPitch(const TClosedOutlineWalker& walker, const TPointF& start,
                               float pitch, const TClosingPitchSearch& search);
