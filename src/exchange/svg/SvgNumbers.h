#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Numbers of an imported SVG file. Every value must hold in single precision:
// a number beyond it (1e39) is refused instead of turning into infinity.

// The first number in the text ("210mm" gives 210, "abc" gives 0: units and other text are
// ignored); nothing when that number does not hold in single precision.
std::optional<float> parseFirstNumber(const QString& text);

// The whole text as one number with '.' as separator ("10", "-2.5e3"; not "10px"); nothing for
// any other text and for a number beyond single precision.
std::optional<float> parsePlainNumber(QStringView text);
