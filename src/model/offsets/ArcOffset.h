#pragma once

#include "model/offsets/OffsetCandidates.h"

// The arc with its radii grown (plus) or shrunk (minus) by the distance about the same centre,
// its ends moved along their radii. A side whose radius would reach zero or less is null.
TOffsetCandidates makeArcOffsets(const TKV_Path& arc, double distance);
// Outwards when the segment from the centre to the cursor meets the arc.
bool arcOffsetTakesPlus(const TKV_Path& arc, const TPointF& M);
