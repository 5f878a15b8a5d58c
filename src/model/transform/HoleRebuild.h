#pragma once

#include "platform/PointF.h"

class TKV_Path;

// An angle in degrees brought into 0..360 (both ends kept as they come). Works for any finite
// size in one step; a non-finite angle becomes 0.
float normalizedDegrees(float degrees);

// Makes the stitching hole again at `center` with `rotation`, its own iron and inversion, and no
// ruler cross. A hole whose iron cannot make it (none, or an unknown blade) keeps its outline and
// angle and is moved there as it is. False when the hole did not change at all.
bool rebuildHole(TKV_Path& hole, const TPointF& center, float rotation);
