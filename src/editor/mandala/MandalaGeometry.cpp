/*
 * Does the angle arithmetic of the mandala grid on plain values, without touching the drawing.
 * Sections count from 0, and boundary i lies at i steps of 360 / n degrees plus the grid's
 * rotation. Points move between sections by whole steps, so the rotation matters for finding a
 * section but not for turning into or out of it. The rest serves mirroring and the guide circles
 * with their snap points.
 */
#include "editor/mandala/MandalaGeometry.h"

#include "model/geometry/Geometry.h"
#include "platform/NumberText.h"

#include <cmath>
#include <numbers>

namespace {

double sectionStep(int n)
{
    return 360.0 / n;
}

} // namespace

bool isValidMandalaSectionCount(int n)
{
    return n >= kMinMandalaSections && n <= kMaxMandalaSections;
}

float mandalaSectionAngle(int n, int i, float rotation)
{
    return float(sectionStep(n) * i + double(rotation));
}

TPointF rotateToMandalaSection(int n, int section, const TPointF& point, const TPointF& center)
{
    return rotatePoint(point, center, float(section * sectionStep(n)));
}

TPointF rotateFromMandalaSection(int n, int section, const TPointF& point, const TPointF& center)
{
    return rotatePoint(point, center, float(-sectionStep(n) * section));
}

int findMandalaSection(int n, const TPointF& center, const TPointF& point, float rotation)
{
    const TPointF v = point - center;
    const float width = float(sectionStep(n));
    const TPointF x(1, 0);
    // A point belongs to the first section whose two boundaries are both within one section's
    // width of it. With 6 sections and rotation 0, a point at 90 degrees is 90 from boundary 0,
    // which rules out section 0, and 30 from boundaries 1 and 2, which gives section 1. The last
    // section is not tested: it takes whatever fits no other.
    for (int i = 0; i + 1 < n; ++i) {
        const TPointF a = rotateUnitVector(x, mandalaSectionAngle(n, i, rotation));
        const TPointF b = rotateUnitVector(x, mandalaSectionAngle(n, i + 1, rotation));
        if (calcAngleBetween(v, a) <= width && calcAngleBetween(v, b) <= width)
            return i;
    }
    return n - 1;
}

TSectionPoint mapToFirstMandalaSection(const TMandalaGrid& grid, const TPointF& point)
{
    TSectionPoint result;
    result.Section = findMandalaSection(grid.NumSections, grid.Center, point, grid.Rotation);
    // A point in section 0 skips the rotation and so keeps its exact coordinates.
    result.Base = result.Section == 0 ? point
                                      : rotateFromMandalaSection(grid.NumSections, result.Section,
                                                                 point, grid.Center);
    return result;
}

TSectionAxes getMandalaSectionAxes(int n, int i, float rotation)
{
    const TPointF x(1, 0);
    TSectionAxes axes;
    axes.This = rotateUnitVector(x, mandalaSectionAngle(n, i, rotation));
    // The boundary after the last section is number 0 again: with n = 6 and i = 5 the result is 5
    // - 6 + 1 = 0.
    const int next = i + 1 == n ? i - n + 1 : i + 1;
    axes.Next = rotateUnitVector(x, mandalaSectionAngle(n, next, rotation));
    return axes;
}

TPointF mandalaSectionMiddle(int n, int i, float rotation)
{
    // Half a section on from boundary i; with two sections the two boundaries point opposite
    // ways, so their mean would have no direction.
    return rotateUnitVector(TPointF(1, 0), float(sectionStep(n) * (i + 0.5) + double(rotation)));
}

bool calcLinesCrossing(const TPointF& p, const TPointF& u, TPointF& crossing, const TPointF& q,
                       const TPointF& v)
{
    // Each line is handed over as a long segment reaching both ways from its point. The longer
    // reaches are tried only when the shorter ones find no crossing, since large float coordinates
    // are less precise.
    for (const float reach : {1000.0f, 10000.0f, 100000.0f}) {
        if (getCrossPoint(p + u * reach, p - u * reach, q + v * reach, q - v * reach, crossing))
            return true;
    }
    return false;
}

TPointF reflectPoint(const TPointF& p, const TPointF& q)
{
    // q becomes the midpoint: p = (1, 0) and q = (3, 0) give (5, 0).
    return {float(2.0 * q.x - p.x), float(2.0 * q.y - p.y)};
}

TPointF mirrorAcrossLine(const TPointF& p, const TPointF& origin, const TPointF& direction)
{
    TPointF foot;
    // The foot is where the perpendicular through p meets the mirror line; if no crossing is
    // found, p comes back unchanged.
    if (!calcLinesCrossing(origin, direction, foot, p, calcPerpendicular(direction, false)))
        return p;
    return reflectPoint(p, foot);
}

std::vector<float> parseMandalaCircleGuides(const QString& text, bool relative)
{
    QString blanks = text;
    blanks.replace(QLatin1Char(','), QLatin1Char(' '));
    std::vector<float> radii;
    double sum = 0;
    for (const QString& part : blanks.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const double value = numbertext::parse(part).value_or(0);
        // Unreadable parts count as 0 and are dropped with zero and negative values; written this
        // way, the test drops NaN too. A dropped part adds nothing to the sum.
        if (!(value > 0))
            continue;
        sum += value;
        radii.push_back(float(relative ? sum : value));
    }
    return radii;
}

std::vector<TPointF> mandalaCircleSnapPoints(const TMandalaGrid& grid,
                                             const std::vector<float>& radii, float factor)
{
    std::vector<TPointF> points;
    // Two rays per section, one on its boundary and one down its middle: 6 sections give 12 rays,
    // 30 degrees apart.
    const int rays = 2 * grid.NumSections;
    points.reserve(radii.size() * size_t(rays));
    for (const float g : radii) {
        const double r = double(g) * factor;
        for (int k = 0; k < rays; ++k) {
            double t = double(grid.Rotation) + k * 360.0 / rays;
            if (t > 360)
                t -= 360;
            const double a = t * std::numbers::pi / 180.0;
            points.emplace_back(float(grid.Center.x + r * std::cos(a)),
                                float(grid.Center.y + r * std::sin(a)));
        }
    }
    return points;
}
