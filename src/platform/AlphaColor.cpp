/*
 * Converts between colour values and hexadecimal text, four bits per digit, highest digit first.
 */
#include "platform/AlphaColor.h"

namespace alphacolor {

QString hexDigits(TAlphaColor color, int digits)
{
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    QString text(digits, Qt::Uninitialized);
    // With 6 digits the first shift is 20, so 0xFF12AB34 gives 12AB34. More than 8 digits would
    // shift past the 32 bits.
    for (int i = 0; i < digits; ++i)
        text[i] = QChar(kDigits[(color >> (4 * (digits - 1 - i))) & 0xF]);
    return text;
}

std::optional<TAlphaColor> fromHexDigits(QStringView text)
{
    // Eight digits just fill the 32 bits, so no shift below loses one.
    if (text.isEmpty() || text.size() > 8)
        return std::nullopt;
    TAlphaColor value = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        if (digit < 0)
            return std::nullopt;
        value = (value << 4) | TAlphaColor(digit);
    }
    return value;
}

} // namespace alphacolor
