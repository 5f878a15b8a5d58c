#pragma once

#include <QString>

class TKV_Path;

// Path text of one shape for a template path: millimetres with four decimals, every command
// followed by one blank. A LINE writes "M" and "L", a BEZIER "M" and one "C", an ARC "M" and one
// "C" per piece of at most 90 degrees, a circle (an ellipse of equal width and height) "M" and
// four "C" from its left point round through top, right and bottom. `continuing` leaves out the
// move (the piece continues the one before); `closeCircle` appends "z " to a circle. Any other
// shape gives its outline's own path text.
QString shapeToPathText(const TKV_Path& shape, bool continuing, bool closeCircle);

// "x,y" of a path text point: four decimals, '.' as separator.
QString pathTextPoint(float x, float y);
