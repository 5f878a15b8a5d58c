#pragma once

#include "platform/Matrix.h"

#include <QString>
#include <optional>

// A "transform" attribute of an SVG file as the matrix that maps (x, y) to
// (a x + c y + e, b x + d y + f). The whole grammar is read: a list of matrix(a b c d e f),
// translate(tx [ty]), scale(sx [sy]), rotate(deg [cx cy]), skewX(deg) and skewY(deg), numbers
// and transforms separated by commas or blanks, any SVG number form ("+1", ".5", "1e3").
// The list applies right to left, as in SVG: "translate(10) scale(2)" first doubles, then moves.
// An empty text is no transform. Nothing for malformed text ("Invalid transform string format"
// in `error`) and for values beyond single precision.
std::optional<TMatrix> transformToMatrix(const QString& text, QString* error = nullptr);
