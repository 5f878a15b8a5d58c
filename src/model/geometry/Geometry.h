#pragma once

#include "platform/AlphaColor.h"
#include "platform/PointF.h"

#include <QString>

// Plane geometry shared by the whole program. Points are in millimetres with y pointing down,
// angles are in degrees (except calcVectorAngle, which gives radians). A positive angle turns
// clockwise on the screen: (1, 0) turned by +90 degrees is (0, 1).

// Tolerance argument of isSamePoint that asks for "the same point to the hundredth of a
// millimetre": both coordinates equal after roundToHundredth.
constexpr float kSameToHundredth = 0.0f;
// The grid of that comparison, in millimetres.
constexpr float kSamePointResolution = 0.01f;
// Values at most this far from zero count as zero when two lines are crossed.
constexpr double kCrossZeroTolerance = 1e-5;
// Distance in millimetres within which a point counts as lying on a path.
constexpr float kOnPathTolerance = 0.1f;

// Euclidean distance.
float distanceOf(TPointF p1, TPointF p2);
// Euclidean distance in double precision, as std::hypot finds it.
double pointDistance(const TPointF& a, const TPointF& b);
// x rounded to 0.01, halves away from zero.
float roundToHundredth(float x);
// tolerance 0 (kSameToHundredth): both coordinates equal after roundToHundredth;
// otherwise distanceOf(p1, p2) < tolerance.
bool isSamePoint(TPointF p1, TPointF p2, float tolerance);

// Unit vector from a towards b; (0, 0) when the points coincide.
TPointF calcUnitVector(TPointF a, TPointF b);
// v turned by a quarter turn: anticlockwise on screen (v.y, -v.x), else clockwise (-v.y, v.x).
TPointF calcPerpendicular(TPointF v, bool anticlockwise);
// Direction of v in radians, from 0 to 2 pi; 0 for the zero vector.
double calcVectorAngle(TPointF v);
// Unit vector pointing in the direction of v turned by angle degrees; v's length does not matter.
TPointF rotateUnitVector(TPointF v, float angle);
// Cosine of the angle between two vectors; -1 when either is the zero vector.
float calcCosBetween(TPointF u, TPointF w);
// Unsigned angle between two vectors, 0 to 180 degrees; 180 when either is the zero vector.
float calcAngleBetween(TPointF u, TPointF w);

// pt turned about center by angle degrees, using the platform rotation matrix.
TPointF rotatePoint(TPointF pt, TPointF center, float angle);
// The same rotation computed directly from cosine and sine; gives the same result as rotatePoint.
TPointF rotatePointAround(TPointF pt, TPointF center, float angle);
// +1 when turning p1 clockwise about center brings it onto the ray towards p2 by the shorter
// way, -1 when anticlockwise does; ties give +1.
int getRotationDirection(TPointF p1, TPointF p2, TPointF center);

// Signed sweep in degrees of the arc about center from startPt to endPt. A non-zero refSweep
// gives the sign; otherwise the turning direction from startPt to endPt does. otherWay takes
// the complementary arc (360 minus the angle, opposite sign).
float calcSweepAngle(TPointF center, TPointF startPt, TPointF endPt, float refSweep, bool otherWay);
// Arc start angle of pt seen from center, for an ellipse of radii radius.x and radius.y:
// 0 at the right, growing clockwise on screen, negative in the upper half.
float calcArcAngle(TPointF center, TPointF pt, TPointF radius);
// Height of a triangle over its base from its three side lengths (Heron, in single
// precision); 0 for a degenerate triangle or a zero base.
float calcTriangleHeight(float base, float side1, float side2);

// Crossing point of the infinite lines p1-p2 and p3-p4; false for parallel lines.
bool getCrossPoint(TPointF p1, TPointF p2, TPointF p3, TPointF p4, TPointF& pt);

// One coordinate of a cubic Bezier curve at parameter t (c0 is the start, c3 the end).
float bezierValue(float c3, float c2, float c1, float c0, float t);

// Eight upper-case hexadecimal digits AARRGGBB.
QString alphaColorToHex(TAlphaColor color);
