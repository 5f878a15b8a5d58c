#pragma once

#include "platform/PointF.h"

#include <optional>

// An arc as the arc tool builds it: centre, radius, ends and the signed sweep in degrees
// (positive turns clockwise on screen).
struct TArcGeometry {
    TPointF Centre;
    double Radius = 0;
    TPointF Start;
    TPointF End;
    float Sweep = 0;
};

// The first two clicks of the arc tool by radius or by semicircle ratio: the chord, pulled in so
// that a circle of the radius fits, and the two centres on either side of it.
struct TArcChord {
    TPointF Start;
    // The second click, or the point at most 2r from the start on the way to it.
    TPointF End;
    // The distance between the two clicks, before the end was pulled in.
    double Chord = 0;
    double Radius = 0;
    bool HasCentres = false;
    TPointF CentreA;
    TPointF CentreB;
    // The sweeps from start to end about each centre (the shorter way round).
    float SweepA = 0;
    float SweepB = 0;
};

// The radius of the arc over a chord: the typed radius, or by the semicircle ratio (percent; 100
// gives a semicircle, less a flatter arc).
double arcRadiusByHalfMoonRatio(double chord, double ratioPercent);

// The chord from start towards end for a circle of radius r: the end is pulled to 2r from the
// start when the clicks lie farther apart, and a hair nearer when rounding leaves no centre.
TArcChord arcChordByRadius(const TPointF& start, const TPointF& end, double radius);

// The arc over the chord that bulges towards p3: its centre is the one farther from p3. A
// semicircle, whose two centres give the same sweep, turns towards p3's side.
TArcGeometry arcTowards(const TArcChord& chord, const TPointF& p3);

// The arc from start to end through p3 (end and p3 exchanged first when p3 is the far end); none
// when the three points lie on one line.
std::optional<TArcGeometry> arcThroughThreePoints(TPointF start, TPointF end, TPointF p3);
