#pragma once

#include "platform/PointF.h"

// The unit direction from p1 towards p2 and the rotation in degrees of holes laid along it.
// Straight down the y axis (same x) the direction is (0, 1) with rotation 0 towards larger y and
// (0, -1) with rotation 180 towards smaller y; otherwise the rotation is the direction's angle
// less 90 degrees (towards larger x -90, towards smaller x 90).
void calcDirectionAndAngle(const TPointF& p1, const TPointF& p2, TPointF& dir, float& angle);
