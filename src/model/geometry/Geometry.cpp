#include "model/geometry/Geometry.h"

#include "platform/Matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// acos in degrees of a cosine that rounding may have pushed just outside [-1, 1].
double acosDegrees(double cosine)
{
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * kDegreesPerRadian;
}

// A value already scaled (x * 100, k * 1e5) rounded to a whole number, halves away from zero.
double roundHalfAway(double scaled)
{
    return scaled >= 0 ? std::trunc(scaled + 0.5) : std::trunc(scaled - 0.5);
}

} // namespace

double pointDistance(const TPointF& a, const TPointF& b)
{
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

float distanceOf(TPointF p1, TPointF p2)
{
    const double dx = double(p1.x) - p2.x;
    const double dy = double(p1.y) - p2.y;
    return float(std::sqrt(dx * dx + dy * dy));
}

float roundToHundredth(float x)
{
    // Floats this large are whole multiples of 0.5 already (and x * 100 must not overflow).
    if (!(std::fabs(x) < 4194304.0f))
        return x;
    // The product is a single-precision step: the float nearest to a decimal half such as
    // 0.005 (0.00499999989) then scales to exactly 0.5 and rounds away from zero as its text
    // suggests.
    const float scaled = x * 100.0f;
    return float(roundHalfAway(scaled) / 100.0);
}

bool isSamePoint(TPointF p1, TPointF p2, float tolerance)
{
    if (tolerance != kSameToHundredth)
        return distanceOf(p1, p2) < tolerance;
    return roundToHundredth(p1.x) == roundToHundredth(p2.x) &&
           roundToHundredth(p1.y) == roundToHundredth(p2.y);
}

TPointF calcUnitVector(TPointF a, TPointF b)
{
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d == 0)
        return {};
    return {float(dx / d), float(dy / d)};
}

TPointF calcPerpendicular(TPointF v, bool anticlockwise)
{
    return anticlockwise ? TPointF(v.y, -v.x) : TPointF(-v.y, v.x);
}

double calcVectorAngle(TPointF v)
{
    if (v.isZero())
        return 0;
    const double length = std::sqrt(double(v.x) * v.x + double(v.y) * v.y);
    const double k = std::acos(std::clamp(v.x / length, -1.0, 1.0));
    return v.y >= 0 ? k : 2 * std::numbers::pi - k;
}

TPointF rotateUnitVector(TPointF v, float angle)
{
    const double phi = calcVectorAngle(v) + angle * kRadiansPerDegree;
    return {float(std::cos(phi)), float(std::sin(phi))};
}

float calcCosBetween(TPointF u, TPointF w)
{
    if (u.isZero() || w.isZero())
        return -1.0f;
    const double dot = double(u.x) * w.x + double(u.y) * w.y;
    return float(dot / (u.length() * w.length()));
}

float calcAngleBetween(TPointF u, TPointF w)
{
    return float(acosDegrees(calcCosBetween(u, w)));
}

TPointF rotatePoint(TPointF pt, TPointF center, float angle)
{
    // Turn the offset from center with the matrix's coefficients (row-vector form) and move it
    // back; in double throughout, so the result is bit for bit that of rotatePointAround.
    const TMatrix r = TMatrix::rotation(angle * kRadiansPerDegree);
    const double dx = double(pt.x) - center.x;
    const double dy = double(pt.y) - center.y;
    return {float(center.x + (dx * r.m11 + dy * r.m21)),
            float(center.y + (dx * r.m12 + dy * r.m22))};
}

TPointF rotatePointAround(TPointF pt, TPointF center, float angle)
{
    const double a = angle * kRadiansPerDegree;
    const double c = std::cos(a), s = std::sin(a);
    const double dx = double(pt.x) - center.x;
    const double dy = double(pt.y) - center.y;
    return {float(center.x + (c * dx - s * dy)), float(center.y + (s * dx + c * dy))};
}

int getRotationDirection(TPointF p1, TPointF p2, TPointF center)
{
    const TPointF u1 = calcUnitVector(center, p1);
    const TPointF u2 = calcUnitVector(center, p2);
    const float a = float(acosDegrees(calcCosBetween(u1, u2)));
    const TPointF turnedClockwise = rotatePointAround(p1, center, a);
    const TPointF turnedAnticlockwise = rotatePointAround(p1, center, -a);
    return distanceOf(p2, turnedClockwise) > distanceOf(p2, turnedAnticlockwise) ? -1 : 1;
}

float calcSweepAngle(TPointF center, TPointF startPt, TPointF endPt, float refSweep, bool otherWay)
{
    const TPointF u1 = calcUnitVector(center, startPt);
    const TPointF u2 = calcUnitVector(center, endPt);
    const double a = acosDegrees(calcCosBetween(u1, u2));
    if (refSweep != 0) {
        const double s = otherWay ? 360 - a : a;
        return float(refSweep < 0 ? -s : s);
    }
    // The turn from u1 to u2 is clockwise on screen when their cross product is positive.
    // Collinear directions (a = 0 or 180) count as clockwise: a half turn then sweeps +180
    // (the other way -180), no turn sweeps 0 (the other way a full turn back, -360).
    const double cross = double(u1.x) * u2.y - double(u1.y) * u2.x;
    if (cross >= 0)
        return float(otherWay ? -(360 - a) : a);
    return float(otherWay ? 360 - a : -a);
}

float calcArcAngle(TPointF center, TPointF pt, TPointF radius)
{
    double k = (double(pt.x) - center.x) / radius.x;
    // A zero-width ellipse (0 / 0) is a vertical segment: its points lie straight above or
    // below the centre.
    if (std::isnan(k))
        k = 0;
    k = std::clamp(roundHalfAway(k * 1e5) / 1e5, -1.0, 1.0);
    const double angle = acosDegrees(k);
    return float(center.y > pt.y ? -angle : angle);
}

float calcTriangleHeight(float base, float side1, float side2)
{
    // Heron's formula, each step in single precision.
    const float s = (base + side1 + side2) / 2.0f;
    float q = s * (s - base);
    q = q * (s - side1);
    q = q * (s - side2);
    if (!(q >= 0.0f) || !(base > 0.0f))
        return 0.0f;
    return 2.0f * std::sqrt(q) / base;
}

bool getCrossPoint(TPointF p1, TPointF p2, TPointF p3, TPointF p4, TPointF& pt)
{
    const auto isZero = [](double value) { return std::fabs(value) <= kCrossZeroTolerance; };
    const double dx1 = double(p2.x) - p1.x, dy1 = double(p2.y) - p1.y;
    const double dx2 = double(p4.x) - p3.x, dy2 = double(p4.y) - p3.y;
    const bool vert1 = isZero(dx1), horiz1 = isZero(dy1);
    const bool vert2 = isZero(dx2), horiz2 = isZero(dy2);
    if (vert1 && vert2)
        return false;

    // Parallel when the sine of the angle between the lines is (nearly) zero. This holds in
    // both argument orders, and for a vertical line against a nearly horizontal one it is not.
    const double cross = dx1 * dy2 - dy1 * dx2;
    if (std::fabs(cross) < kCrossZeroTolerance * std::hypot(dx1, dy1) * std::hypot(dx2, dy2))
        return false;

    const double a1 = vert1 ? 0 : dy1 / dx1;
    const double b1 = p1.y - a1 * p1.x;
    const double a2 = vert2 ? 0 : dy2 / dx2;
    const double b2 = p3.y - a2 * p3.x;
    double x = 0, y = 0;
    if (horiz1) {
        if (!vert2 && horiz2)
            return false;
        y = b1;
        x = vert2 ? (double(p3.x) + p4.x) / 2 : (b1 - b2) / a2;
    } else if (horiz2) {
        y = b2;
        x = vert1 ? (double(p1.x) + p2.x) / 2 : (b2 - b1) / a1;
    } else if (vert1) {
        x = p1.x;
        y = a2 * p1.x + b2;
    } else if (vert2) {
        x = p3.x;
        y = a1 * p3.x + b1;
    } else {
        x = (b2 - b1) / (a1 - a2);
        y = a1 * x + b1;
    }
    pt = {float(x), float(y)};
    return true;
}

float bezierValue(float c3, float c2, float c1, float c0, float t)
{
    const double tt = t, u = 1.0 - tt;
    return float(u * u * u * c0 + 3 * u * u * tt * c1 + 3 * u * tt * tt * c2 + tt * tt * tt * c3);
}

QString alphaColorToHex(TAlphaColor color)
{
    return alphacolor::hexDigits(color, 8);
}
