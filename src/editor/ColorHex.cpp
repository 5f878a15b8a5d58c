/*
 * Converts colors to "#RRGGBB" text and back; alpha is not written, and text that is read always
 * gives an opaque color. Reading accepts either letter case and an optional leading #, and returns
 * no value for anything but six hex digits.
 */
#include "editor/ColorHex.h"

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

void appendHexByte(QString& text, quint8 value)
{
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    text += QChar(kDigits[value >> 4]);
    text += QChar(kDigits[value & 0x0F]);
}

} // namespace

QString colorToHex(TAlphaColor color)
{
    QString text = QStringLiteral("#");
    appendHexByte(text, alphacolor::red(color));
    appendHexByte(text, alphacolor::green(color));
    appendHexByte(text, alphacolor::blue(color));
    return text;
}

std::optional<TAlphaColor> hexToColor(const QString& text)
{
    const QStringView digits = text.startsWith(u'#') ? QStringView(text).mid(1) : QStringView(text);
    if (digits.size() != 6)
        return std::nullopt;
    // Starts as the alpha byte: six shifts of four bits carry it to the top, so "#12ab34" ends as
    // 0xFF12AB34.
    TAlphaColor color = 0xFFu;
    for (const QChar c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        color = (color << 4) | TAlphaColor(d);
    }
    return color;
}
