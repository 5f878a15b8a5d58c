#pragma once

#include "platform/PointF.h"

#include <array>

// Offsetting a cubic Bezier curve by a distance with the control-polygon construction: the ends
// move along their normals, the middle edge of the control polygon moves parallel by the
// distance, and the new inner control points are the crossings of the moved middle edge with
// the moved end tangents.

// P0 (start), P1 (first control point), P2 (second control point), P3 (end).
using TBezierPoints = std::array<TPointF, 4>;

enum class TLinetype { Normal, Vertical };

// A straight line: y = a·x + b ("normal") or x = const ("vertical").
struct TLine {
    TLinetype Linetype = TLinetype::Normal;
    float a = 0;
    float b = 0;
    float x = 0;
};

// The line through p1 and p2; vertical when both have exactly the same x (even when they
// coincide).
TLine calcLine(const TPointF& p1, const TPointF& p2);

// One coordinate of the derivative of a cubic Bezier at t (c0 is the start, c3 the end).
float bezierDerivative(float c3, float c2, float c1, float c0, float t);

// The derivative at t with its components exchanged: (dy/dt, dx/dt), the order that
// calcNormalVector expects. At an end where the derivative vanishes because a control point
// lies on the end point, the direction towards the next distinct control point is used.
TPointF calcBezierTangent(const TBezierPoints& bezier, float t);

// The normal of length `distance` for an exchanged tangent from calcBezierTangent: a positive
// distance points to the left of the direction of travel as seen on the screen.
TPointF calcNormalVector(const TPointF& v, float distance);

// The curve running parallel to `bezier` at `distance` (positive: to the left of travel on
// screen). Where a moved end tangent is parallel to the moved middle edge, the offset control
// point of that end (P1 + N0 or P2 + N1) is used.
TBezierPoints offsetBezier(const TBezierPoints& bezier, float distance);

// The crossing of two lines; false for two vertical, two horizontal or two parallel lines.
bool calcLineCrossPoint(const TLine& line1, const TLine& line2, TPointF& pt);
