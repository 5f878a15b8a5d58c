#pragma once

#include "platform/PointF.h"

#include <utility>
#include <vector>

// The lines across the segment from p0 to p1 that divide it into `divisions` equal parts, each
// `length` long and centred on the segment, turned +90 degrees from it (from the start side
// listed first). The lines at p0 and p1 themselves only `withEnds`.
std::vector<std::pair<TPointF, TPointF>> centerLinesBetween(const TPointF& p0, const TPointF& p1,
                                                            double divisions, double length,
                                                            bool withEnds);
