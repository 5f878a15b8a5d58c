#pragma once

#include "platform/Matrix.h"

#include <QString>
#include <QStringView>
#include <optional>

// Numbers and transforms of an imported SVG file. Every value must hold in single precision:
// a number beyond it (1e39) is refused instead of turning into infinity.

// The first number in the text ("210mm" gives 210, "abc" gives 0: units and other text are
// ignored); nothing when that number does not hold in single precision.
std::optional<float> parseFirstNumber(const QString& text);

// The whole text as one number with '.' as separator ("10", "-2.5e3"; not "10px"); nothing for
// any other text and for a number beyond single precision.
std::optional<float> parsePlainNumber(QStringView text);

// A "transform" attribute of exactly one of the forms matrix(a,b,c,d,e,f) (commas with blanks
// after them, or blanks alone), translate(tx,ty), scale(sx,sy), skewX(deg), skewY(deg), as the
// matrix that maps (x, y) to (a x + c y + e, b x + d y + f). Nothing for any other text
// (rotate(30), translate(10), a list of transforms, blanks around) and for values beyond single
// precision; `error` then says which.
std::optional<TMatrix> transformToMatrix(const QString& text, QString* error = nullptr);
