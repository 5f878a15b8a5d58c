#pragma once

#include <QColor>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

// A colour as 32-bit ARGB (alpha in the top byte), the form every file and setting stores.
using TAlphaColor = quint32;

namespace alphacolor {

constexpr TAlphaColor Null = 0x00000000u;
constexpr TAlphaColor Black = 0xFF000000u;
constexpr TAlphaColor White = 0xFFFFFFFFu;

constexpr quint8 alpha(TAlphaColor c) { return quint8(c >> 24); }
constexpr quint8 red(TAlphaColor c) { return quint8(c >> 16); }
constexpr quint8 green(TAlphaColor c) { return quint8(c >> 8); }
constexpr quint8 blue(TAlphaColor c) { return quint8(c); }

// The last `digits` (1 to 8) hexadecimal digits of the colour, upper case: 8 give AARRGGBB,
// 6 give RRGGBB.
QString hexDigits(TAlphaColor color, int digits);
// The value of 1 to 8 hexadecimal digits in either case; nothing for any other text.
std::optional<TAlphaColor> fromHexDigits(QStringView text);

inline QColor toQColor(TAlphaColor c) { return QColor::fromRgba(c); }
inline TAlphaColor fromQColor(const QColor& c) { return c.rgba(); }

} // namespace alphacolor
