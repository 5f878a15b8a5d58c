#pragma once

#include "platform/PointF.h"

class TKV_Path;

// Foot of the perpendicular from pt onto the infinite line through line's StartPt and EndPt.
// dist is pt's distance from that line and dir the unit vector from pt towards the foot, so
// foot = pt + dir * dist. Returns whether the foot lies on the drawn shape (isOnPath).
// A line whose ends coincide gives dist 0 and the foot at pt.
bool calcPerpendicularFoot(const TPointF& pt, const TKV_Path& line, TPointF& dir, TPointF& foot,
                           float& dist);
