#pragma once

#include "platform/AlphaColor.h"

#include <QString>
#include <optional>

// The colour as "#RRGGBB" with upper-case hexadecimal digits; the alpha is dropped.
QString colorToHex(TAlphaColor color);

// Reads "#RRGGBB" or "RRGGBB" (digits in any case) as an opaque colour. Anything else, a pair
// that is not hexadecimal included, gives nothing.
std::optional<TAlphaColor> hexToColor(const QString& text);
