#pragma once

#include "platform/PointF.h"

#include <optional>

class TKV_Path;

// The arc that rounds the corner of two lines: its centre, its tangent points on the two lines,
// and which line is the first (the vertical one when there is one, else line1). The arc runs
// from the first line's tangent point to the second's.
struct TFillet {
    TPointF centre;
    TPointF tangent1; // on line1
    TPointF tangent2; // on line2
    bool line2First = false;
};

// The fillet of radius r at the crossing X of two lines that cross when extended (computed in
// double). Of the four arcs tangent to both, the one in the angle between the sides the lines
// were clicked on (ClickedPoint; a click at the crossing counts as the longer arm). Nullopt when
// the lines are parallel or a tangent point falls beyond a line's far end (the radius is too
// large for it).
std::optional<TFillet> calcFillet(const TKV_Path& line1, const TKV_Path& line2, const TPointF& X,
                                  double radius);

// The crossing of the two lines taken as infinite, in double; nullopt for parallel lines.
std::optional<TPointF> crossingOfLines(const TKV_Path& line1, const TKV_Path& line2);

// Shortens the line to the tangent point: the end on the crossing's side moves onto T.
void cutLineAtTangent(TKV_Path& line, const TPointF& T, const TPointF& X);
