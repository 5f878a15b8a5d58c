#pragma once

#include "model/offsets/OffsetCandidates.h"

// The ellipse with its width and height grown (plus) or shrunk (minus) by twice the distance
// about the same centre. A side whose width or height would reach zero or less is null.
TOffsetCandidates makeEllipseOffsets(const TKV_Path& ellipse, double distance);
// Outwards when the cursor lies farther from the centre than half the width.
bool ellipseOffsetTakesPlus(const TKV_Path& ellipse, const TPointF& M);
