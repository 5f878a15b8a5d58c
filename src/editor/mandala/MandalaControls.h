#pragma once

#include <QString>

// The mandala panel's controls that the logic reads.
struct TMandalaControls {
    // "Number of sections:" (used rounded, 2 .. 36) and "Angle:" of the section grid in degrees.
    double nbMandala_NumSections = 6;
    double nbMandala_Rotation = 0;
    // "Circle Guide:" radii text, "Relative Diameter" (each value adds to the previous one) and
    // "Multiplier:".
    QString edMandala_circle_template = QStringLiteral("5 10 10 15 20 30");
    bool chkMandala_RelativeDiameter = true;
    double nbMandala_circle_factor = 1.0;
    // "Skip Intersection Calculation": mandala copies are made without intersections.
    bool chkMandala_NoIntersectionCalc = false;
};
