#pragma once

#include "platform/PointF.h"

struct TDrawingToolControls;

// The geometry the drawing tools share between their clicks and their previews: the Shift
// constraint, the sizes typed into the side panel, the centres of arcs. Points in millimetres.

// Shift held: with axisOnly (the line tool) p1 moved onto the horizontal or the vertical through
// p0, whichever is nearer (a tie is horizontal); otherwise the corner of the square from p0 whose
// side is the larger of the two distances, on p1's side of p0.
TPointF constrainToAxisOrSquare(const TPointF& p0, const TPointF& p1, bool axisOnly);

// The rectangle's second corner: the moving point with the checked width and height of the
// panel put in, always towards +x and +y from the first corner.
TPointF applyRectPanel(const TPointF& firstCorner, const TPointF& moving,
                       const TDrawingToolControls& panel);

// The corner of the ellipse's box about `centre`: with "Diameter:" checked, half the diameter to
// the right and half the height (the diameter unless its own box is checked) down; otherwise the
// moving point.
TPointF applyEllipsePanel(const TPointF& centre, const TPointF& moving,
                          const TDrawingToolControls& panel);

// The two centres of the circles of radius r through start and end, on either side of the chord
// (A on the side its clockwise normal points away from). A chord exactly 2r long gives two centres
// a hair apart, so that the two arcs still differ. False when the chord is longer than 2r.
bool calcArcCenters(const TPointF& start, const TPointF& end, double r, TPointF& centreA,
                    TPointF& centreB);

// The centre of the circle through p, q and r, where r is the point the arc passes through.
// First q and r are exchanged when r lies farther from p than q does, or q lies nearer to p than
// to r, so that q is the arc's far end. False when the points lie on one line (or two of them in
// one place), or so nearly so that the centre lies more than 10 m away.
bool arcCenterStatus(const TPointF& p, TPointF& q, TPointF& r, TPointF& centre);
