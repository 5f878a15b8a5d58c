#include "editor/tools/ArcConstruction.h"

#include "editor/tools/ToolGeometry.h"
#include "model/geometry/Geometry.h"

#include <cmath>

namespace {

// A chord exactly 2r long may leave no centre after rounding; the end is then moved in by this
// share of 2r.
constexpr double kPullInFactor = 0.9999;

// The point `length` from `from` towards `to`.
TPointF towards(const TPointF& from, const TPointF& to, double length)
{
    const TPointF u = calcUnitVector(from, to);
    return {float(from.x + u.x * length), float(from.y + u.y * length)};
}

} // namespace

double arcRadiusByHalfMoonRatio(double chord, double ratioPercent)
{
    return chord / 2 / (ratioPercent / 100);
}

TArcChord arcChordByRadius(const TPointF& start, const TPointF& end, double radius)
{
    TArcChord chord;
    chord.Start = start;
    chord.End = end;
    chord.Chord = pointDistance(start, end);
    chord.Radius = radius;
    if (chord.Chord > 2 * radius)
        chord.End = towards(start, end, 2 * radius);
    chord.HasCentres = calcArcCenters(start, chord.End, radius, chord.CentreA, chord.CentreB);
    if (!chord.HasCentres) {
        chord.End = towards(start, end, 2 * radius * kPullInFactor);
        chord.HasCentres = calcArcCenters(start, chord.End, radius, chord.CentreA, chord.CentreB);
    }
    if (chord.HasCentres) {
        chord.SweepA = calcSweepAngle(chord.CentreA, start, chord.End, 0, false);
        chord.SweepB = calcSweepAngle(chord.CentreB, start, chord.End, 0, false);
    }
    return chord;
}

TArcGeometry arcTowards(const TArcChord& chord, const TPointF& p3)
{
    TArcGeometry arc;
    arc.Radius = chord.Radius;
    arc.Start = chord.Start;
    arc.End = chord.End;
    const bool useA = pointDistance(p3, chord.CentreA) > pointDistance(p3, chord.CentreB);
    arc.Centre = useA ? chord.CentreA : chord.CentreB;
    if (chord.SweepA != chord.SweepB) {
        arc.Sweep = useA ? chord.SweepA : chord.SweepB;
        return arc;
    }
    // A semicircle: both ways round sweep alike. The start turned a quarter each way about B
    // tells on which side p3 lies.
    const TPointF q1 = rotatePoint(chord.Start, chord.CentreB, -90);
    const TPointF q2 = rotatePoint(chord.Start, chord.CentreB, 90);
    arc.Sweep = pointDistance(q2, p3) < pointDistance(q1, p3) ? chord.SweepB : -chord.SweepB;
    return arc;
}

std::optional<TArcGeometry> arcThroughThreePoints(TPointF start, TPointF end, TPointF p3)
{
    TPointF centre;
    if (!arcCenterStatus(start, end, p3, centre))
        return std::nullopt;
    const TPointF middle(float((double(start.x) + end.x) / 2),
                         float((double(start.y) + end.y) / 2));
    if (isSamePoint(centre, middle, kSameToHundredth)) {
        // A semicircle would sweep clockwise whichever side p3 is on: p3 is moved a hair
        // inside the circle, so that the centre moves off the chord, away from p3's side.
        p3 = towards(centre, p3, pointDistance(start, centre) * kPullInFactor);
        if (!arcCenterStatus(start, end, p3, centre))
            return std::nullopt;
    }
    TArcGeometry arc;
    arc.Centre = centre;
    arc.Radius = pointDistance(start, centre);
    arc.Start = start;
    arc.End = end;
    const TPointF toP3 = p3 - centre;
    const bool otherWay = double(calcAngleBetween(start - centre, toP3)) +
                              double(calcAngleBetween(end - centre, toP3)) >
                          180.0;
    arc.Sweep = calcSweepAngle(centre, start, end, 0, otherWay);
    return arc;
}
