#pragma once

#include "drafting/pricking/ClosingPitch.h"
#include "drafting/pricking/RouteWalk.h"

// The best walk found along a route and the pitches it came from.
struct TRoutePitch {
    // The walk kept: the smallest gap among the tries that were not stopped.
    TRouteTry Best;
    // The estimate of the kept walk (0 when none was kept).
    float BestEstimate = 0;
    // The estimate of the walk at the given pitch (0 when it was stopped as endless).
    float FirstEstimate = 0;
    // Some try was stopped as endless.
    bool HitWalkBound = false;
};

// Walks the route at `pitch` and, with automatic pitch, at pitches stepping out from the first
// estimate until a walk ends within the stop gap. Both ways of a branching first step are tried.
TRoutePitch findRoutePitch(const TRouteWalker& walker, float pitch,
                           const TClosingPitchSearch& search);
