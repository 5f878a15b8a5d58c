#pragma once

#include "platform/PointF.h"

#include <QPainterPath>

// Where the measuring ruler lies and how long its scale is, in millimetres.
struct TRulerLayout {
    // Where the scale starts: the fixed start, or the cursor for a loose ruler.
    TPointF Origin;
    // Direction from the start to the cursor, in degrees (clockwise on screen); 0 when loose.
    double Angle = 0;
    // Straight distance from the start to the cursor; 0 when loose.
    double Length = 0;
    // Length of the drawn scale: 150 mm, or the next multiple of 10 above Length.
    int ScaleLength = 150;
};

// The cursor moved onto the horizontal or the vertical through `start`, whichever is nearer.
TPointF constrainToAxis(const TPointF& start, TPointF cursor);
// 150 below 150 mm, else the next multiple of 10 above `length` (212 gives 220, 220 gives 230).
int rulerScaleLength(double length);
// A fixed ruler points from `start` to `cursor`; a loose one lies at the cursor, horizontal.
TRulerLayout layoutRuler(bool fixed, const TPointF& start, const TPointF& cursor);
// The ticks of a scale of `scaleLength` mm along +x from (0, 0), pointing to -y: 6 mm every 10,
// 3 mm every 5, 1.5 mm at each other millimetre. No numbers.
QPainterPath rulerTicks(int scaleLength);
