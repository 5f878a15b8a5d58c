/*
 * Converts between colours and six-digit hexadecimal text; writing drops the alpha and reading
 * sets it to full, so a translucent colour comes back opaque.
 */
#include "editor/paint/ColorHex.h"

QString colorToHex(TAlphaColor color)
{
    return u'#' + alphacolor::hexDigits(color, 6);
}

std::optional<TAlphaColor> hexToColor(const QString& text)
{
    const QStringView digits = text.startsWith(u'#') ? QStringView(text).mid(1) : QStringView(text);
    if (digits.size() != 6)
        return std::nullopt;
    const std::optional<TAlphaColor> rgb = alphacolor::fromHexDigits(digits);
    if (!rgb)
        return std::nullopt;
    return alphacolor::Black | *rgb;
}
