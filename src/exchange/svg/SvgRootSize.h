#pragma once

#include "platform/Matrix.h"

#include <QString>
#include <optional>

// How the user units of an SVG file become millimetres, from the root's "width", "height",
// "viewBox" and "preserveAspectRatio":
// - lengths in px (96 per inch, also a length without unit), pt, pc, in, cm or mm; a
//   percentage, another unit or a size not above 0 counts as not given;
// - without a view box (or with one whose width or height is not above 0) a user unit is one px;
// - with a view box, a size not given follows the other one at the view box's proportions, or
//   is the view box's size in px when neither is given; with both given the units are stretched
//   to fill them with "none", else they take the smaller ("meet", the default) or the larger
//   ("slice") of the two scales.
// Only the scale is returned, about the origin, so the outlines keep their place in the file.
struct TSvgRootAttributes {
    QString width;
    QString height;
    QString viewBox;
    QString preserveAspectRatio;
    bool hasViewBox = false;
};

// The matrix from user units to mm, or nothing with the reason in `error` (a view box value
// that is no number, a size beyond single precision).
std::optional<TMatrix> svgUserUnitsToMm(const TSvgRootAttributes& root, QString* error);

// A length attribute in mm; nothing when it is not given as a number with one of the units above.
// `outOfRange` is set when the number does not hold in single precision.
std::optional<double> svgLengthInMm(const QString& text, bool* outOfRange = nullptr);
