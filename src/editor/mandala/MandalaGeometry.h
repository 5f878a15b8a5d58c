#pragma once

#include "platform/PointF.h"

#include <QString>
#include <vector>

// The section grid of a mandala: N equal sections round a centre, turned by a rotation in
// degrees. Section i lies between the rays at mandalaSectionAngle(N, i) and (N, i + 1); a
// positive angle turns clockwise on the screen.
struct TMandalaGrid {
    TPointF Center;
    int NumSections = 6;
    float Rotation = 0;
};

// The smallest and largest section counts a set may have; a shape whose count lies outside, or
// whose section is not one of its count, belongs to no set.
inline constexpr int kMinMandalaSections = 2;
inline constexpr int kMaxMandalaSections = 36;
bool isValidMandalaSectionCount(int n);

// The angle of section boundary i in degrees: 360 / N * i + rotation.
float mandalaSectionAngle(int n, int i, float rotation);
// The point turned about the centre by section * (360 / N) degrees / by the opposite angle.
TPointF rotateToMandalaSection(int n, int section, const TPointF& point, const TPointF& center);
TPointF rotateFromMandalaSection(int n, int section, const TPointF& point, const TPointF& center);
// The section the point lies in: the first i (0 .. N - 2) whose two boundary rays both lie at most
// 360 / N degrees from the direction of the point, else N - 1.
int findMandalaSection(int n, const TPointF& center, const TPointF& point, float rotation);

// Where a point lies in a grid and where it lands in section 0.
struct TSectionPoint {
    int Section = 0;
    TPointF Base;
};
TSectionPoint mapToFirstMandalaSection(const TMandalaGrid& grid, const TPointF& point);

// The unit vectors of section i's two boundary rays: this one at a(i), the next at a(i + 1).
struct TSectionAxes {
    TPointF This;
    TPointF Next;
};
TSectionAxes getMandalaSectionAxes(int n, int i, float rotation);
// The unit vector along the middle of section i.
TPointF mandalaSectionMiddle(int n, int i, float rotation);

// The crossing of the line through p along u with the line through q along v, tried with
// segments of 1000, 10000 and 100000 mm either side; false when none of them crosses
// (parallel lines, a zero direction).
bool calcLinesCrossing(const TPointF& p, const TPointF& u, TPointF& crossing, const TPointF& q,
                       const TPointF& v);
// 2q - p: p mirrored through q.
TPointF reflectPoint(const TPointF& p, const TPointF& q);
// p mirrored across the line through `origin` along `direction`; p itself when the direction is
// zero.
TPointF mirrorAcrossLine(const TPointF& p, const TPointF& origin, const TPointF& direction);

// The guide radii of the circle template text: commas count as blanks, parts that are no
// number count as 0, and only values above 0 are taken, as running sums when relative. The
// factor multiplies them.
std::vector<float> parseMandalaCircleGuides(const QString& text, bool relative);
// The snap points on the guide circles: for every radius r * factor the points at the 2N angles
// rotation + k * 180 / N.
std::vector<TPointF> mandalaCircleSnapPoints(const TMandalaGrid& grid,
                                             const std::vector<float>& radii, float factor);
