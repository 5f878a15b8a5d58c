#pragma once

#include "platform/PointF.h"

#include <QString>
#include <functional>

class TKV_Path;

// The texts of the status line and of the information labels, built from plain values. Numbers
// are written with '.' whatever the desktop's locale.

// Rounded to two decimals (ties to even) and written in the shortest form: 12.5, 30.25, 10.
QString roundedCoordinate(double value);
// "Scale 10, Pos: (12.5, 30.25)" followed by the suffix.
QString statusLineText(float scale, const TPointF& position, const QString& suffix);
// "Rotate: 3; Scale: 2" for the wheel steps not yet recorded; a part for each non-zero count,
// empty when both are 0.
QString rotateScaleStatus(int rotateSteps, int scaleSteps);
// "Angle=90.00 degree, ".
QString angleOfLinesText(double degrees);

// Looks up a phrase by key, with the English text as the fallback.
using TPhraseLookup = std::function<QString(const QString& key, const QString& english)>;

// The labels a selected shape fills.
struct TShapeInfoTexts {
    QString lblID;
    QString lblRange;
    QString lblLength;
};
// The labels of a shape that becomes selected while `selectedBefore` others already are:
// "(Sel=2) ID=7  ", "Range=(x, y)-(x, y)  ; Palette=1; Color=FF00FFFF", "Length=12.00mm  ", the
// diameter and circumference of an ellipse, the radii, sweep and length of an arc.
TShapeInfoTexts shapeInfoTexts(const TKV_Path& shape, int selectedBefore,
                               const TPhraseLookup& phrase);
// "; Palette=3; Color=FF00FF00" of the shape's palette entry and colour.
QString paletteAndColorText(const TKV_Path& shape);
