#pragma once

#include "model/offsets/OffsetCandidates.h"

// A point moved by d to the cursor's side of the line A-B (coordinates compared to the
// hundredth): a vertical line offsets to the right when M.x >= A.x, else to the left; a
// horizontal line downwards (larger y) when M.y >= A.y, else upwards; any other along its
// normal, towards M (away from it only when M is not nearer to that side).
TPointF offsetPointToCursorSide(const TPointF& P, const TPointF& A, const TPointF& B, double d,
                                const TPointF& M);

// The line moved by the distance to either side: plus is right of a vertical line, below a
// horizontal one, else along the normal (k, l k) of offsetPointToCursorSide.
TOffsetCandidates makeLineOffsets(const TKV_Path& line, double distance);
bool lineOffsetTakesPlus(const TKV_Path& line, const TPointF& M);
