#pragma once

#include "model/offsets/OffsetCandidates.h"

// The curve parallel to a Bezier curve at +distance (plus, left of travel on screen) and at
// -distance (minus), by the control-polygon construction.
TOffsetCandidates makeBezierOffsets(const TKV_Path& bezier, double distance);
// The side whose offset end points lie nearer to the cursor (their distances summed); minus on
// a tie.
bool bezierOffsetTakesPlus(const TKV_Path& bezier, const TOffsetCandidates& candidates,
                           const TPointF& M);
