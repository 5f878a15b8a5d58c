/*
 * Converts numbers to text and back with the locale-free to_chars and from_chars. The general
 * forms all end in formatGeneral by way of toChars, which bounds the precision; fixed and shortest
 * format on their own. Reading goes the other way: TNumberBytes strips blanks and a plus sign, and
 * parseBytes or parseIntegerBytes then accepts the rest only if it is consumed to the last byte.
 */
#include "platform/NumberText.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace numbertext {

namespace {

// Writes the general form into `out` (at least kMaxChars long) and returns its length.
int formatGeneral(char* out, double value, int precision, bool appendPointZero)
{
    // With the precision held to 17 the longest result is 24 characters: sign, 17 digits, point,
    // 'E' and an exponent such as -308. That fits kMaxChars.
    char* p = out;
    // Zero is taken out before the sign is looked at, and NaN and the infinities join it here.
    if (!std::isfinite(value) || value == 0.0) {
        *p++ = '0';
    } else {
        if (value < 0)
            *p++ = '-';
        // Scientific text "d.ddde+XX" gives the rounded digits and the exponent.
        char sci[40];
        // One digit stands before the point, so precision - 1 places give `precision` significant
        // digits. Rounding is finished here, including a carry into the exponent: 99.9 at
        // precision 2 gives "1.0e+02" and in the end "1E2".
        const auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(value),
                                       std::chars_format::scientific, precision - 1);
        char digits[24];
        int n = 0;
        const char* q = sci;
        for (; q != res.ptr && *q != 'e'; ++q)
            if (*q != '.')
                digits[n++] = *q;
        int exponent = 0;
        // from_chars takes a minus sign but no plus, so a '+' after the 'e' is stepped over.
        std::from_chars(q + 1 + (q[1] == '+' ? 1 : 0), res.ptr, exponent);
        // Stops at one digit, as the code below reads digits[0] unconditionally.
        while (n > 1 && digits[n - 1] == '0')
            --n;
        // 1.5e-5 has the digits "15" and exponent -5, so it becomes "1.5E-5"; 0.0001 has exponent
        // -4 and stays in plain form.
        if (exponent < -4 || exponent >= precision) {
            *p++ = digits[0];
            if (n > 1) {
                *p++ = '.';
                for (int i = 1; i < n; ++i)
                    *p++ = digits[i];
            }
            *p++ = 'E';
            p = std::to_chars(p, p + 8, exponent).ptr;
        } else if (exponent < 0) {
            *p++ = '0';
            *p++ = '.';
            // The "0." already covers one step of the exponent. 0.0025 has digits "25" and
            // exponent -3, so two zeros go between.
            for (int i = 0; i < -exponent - 1; ++i)
                *p++ = '0';
            for (int i = 0; i < n; ++i)
                *p++ = digits[i];
        } else {
            const int intDigits = exponent + 1;
            // Zeros dropped above come back where they hold a place: 1200 is "12" with exponent 3,
            // so two zeros follow the digits.
            for (int i = 0; i < intDigits; ++i)
                *p++ = i < n ? digits[i] : '0';
            if (n > intDigits) {
                *p++ = '.';
                for (int i = intDigits; i < n; ++i)
                    *p++ = digits[i];
            }
        }
    }
    // An exponent form such as "2E17" is left alone; "4" becomes "4.0".
    if (appendPointZero && std::find_if(out, p, [](char c) { return c == '.' || c == 'E'; }) == p) {
        *p++ = '.';
        *p++ = '0';
    }
    return int(p - out);
}

} // namespace

int toChars(char* out, double value, int precision, bool appendPointZero)
{
    // The lower bound keeps precision - 1 from going negative. The upper bound keeps the digits
    // within formatGeneral's arrays, and 17 digits are enough for a double to read back unchanged.
    return formatGeneral(out, value, std::clamp(precision, 1, 17), appendPointZero);
}

QString general(double value, int precision)
{
    char buf[kMaxChars];
    return QString::fromLatin1(buf, toChars(buf, value, precision, false));
}

void appendGeneral15(QString& text, double value)
{
    char buf[kMaxChars];
    const int n = toChars(buf, value, 15, false);
    for (int i = 0; i < n; ++i)
        text += QLatin1Char(buf[i]);
}

QString fileText(float value)
{
    char buf[kMaxChars];
    return QString::fromLatin1(buf, toChars(buf, double(value), 17, true));
}

QString general15(double value)
{
    return general(value, 15);
}

// Rounds by hand on the exact decimal digits: cut after `decimals` places, look at the first
// dropped digit, carry if needed, and put the sign back last.
QString fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0.0;
    // The bound also keeps frac[decimals] below inside the 1100 places.
    decimals = std::clamp(decimals, 0, 30);
    // The exact decimal expansion of a double ends within 1074 places, so this is exact and a
    // tie can be told from a value just beside it.
    static constexpr int kExactPlaces = 1100;
    // The largest double has 309 digits before the point; with the point and 1100 places that
    // makes 1410 characters.
    std::string buf(1500, '\0');
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                   std::chars_format::fixed, kExactPlaces);
    buf.resize(size_t(res.ptr - buf.data()));
    const auto point = buf.find('.');
    std::string intPart = buf.substr(0, point);
    std::string frac = buf.substr(point + 1);
    std::string kept = frac.substr(0, size_t(decimals));
    // The digits are exact, so the first dropped one settles it. 0.125 at two decimals drops a '5'
    // and gives 0.13, while 1.005 is stored slightly below that value, drops a '4' and gives 1.00.
    const bool roundUp = frac[size_t(decimals)] >= '5';
    std::string digits = intPart + kept;
    if (roundUp) {
        int i = int(digits.size()) - 1;
        // Nines turn to zeros until a digit can take the carry; if none can, a new leading 1 is
        // inserted. 9.996 at two decimals goes from "999" to "1000" and comes out as 10.00.
        while (i >= 0 && digits[size_t(i)] == '9') {
            digits[size_t(i)] = '0';
            --i;
        }
        if (i >= 0)
            ++digits[size_t(i)];
        else
            digits.insert(digits.begin(), '1');
    }
    // Counted from the right, because the carry may have made the integer part one digit longer.
    const size_t intLen = digits.size() - size_t(decimals);
    std::string out = digits.substr(0, intLen);
    if (decimals > 0)
        out += '.' + digits.substr(intLen);
    // Judged after rounding, so that -0.001 at two decimals loses its sign.
    const bool allZero = out.find_first_not_of("0.") == std::string::npos;
    if (value < 0 && !allZero)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString shortest(float value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0.0f)
        value = 0.0f; // drops the sign of -0
    std::array<char, 48> buf{};
    // Without a format argument to_chars picks the shorter of plain and exponent form, so a large
    // value may come out as "1e+20".
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return QString::fromLatin1(buf.data(), qsizetype(res.ptr - buf.data()));
}

namespace {

// The trimmed text as Latin-1 with one leading '+' dropped; nothing for an empty text or "+-".
// The Latin-1 bytes of a number's text without its blanks and its "+" sign, in a buffer on the
// stack for all usual lengths (numbers are read by the hundred thousand when a project loads).
// Characters beyond Latin-1 give nothing.
class TNumberBytes {
  public:
    explicit TNumberBytes(QStringView text)
    {
        text = text.trimmed();
        // from_chars refuses a leading plus, so it is dropped here. "+-5" has to be turned away at
        // this point, or it would read as -5.
        if (text.startsWith(u'+')) {
            text = text.mid(1);
            if (text.startsWith(u'-'))
                return;
        }
        if (text.isEmpty())
            return;
        m_bytes.reserve(text.size());
        for (const QChar c : text) {
            // Leaves m_valid false, so the bytes gathered so far are not used.
            if (c.unicode() > 0xFF)
                return;
            m_bytes.append(char(c.unicode()));
        }
        m_valid = true;
    }
    // The same of ASCII bytes.
    explicit TNumberBytes(QByteArrayView ascii)
    {
        const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        while (!ascii.isEmpty() && isBlank(ascii.front()))
            ascii = ascii.sliced(1);
        while (!ascii.isEmpty() && isBlank(ascii.back()))
            ascii.chop(1);
        if (ascii.startsWith('+')) {
            ascii = ascii.sliced(1);
            if (ascii.startsWith('-'))
                return;
        }
        if (ascii.isEmpty())
            return;
        m_bytes.append(ascii.data(), ascii.size());
        m_valid = true;
    }
    bool valid() const { return m_valid; }
    const char* first() const { return m_bytes.constData(); }
    const char* last() const { return m_bytes.constData() + m_bytes.size(); }

  private:
    QVarLengthArray<char, 64> m_bytes;
    bool m_valid = false;
};



std::optional<double> parseBytes(const TNumberBytes& bytes)
{
    if (!bytes.valid())
        return std::nullopt;
    const char* first = bytes.first();
    const char* last = bytes.last();
    // from_chars refuses "inf"/"nan" only when told to read general numbers, so refuse letters
    // other than the exponent here.
    for (const char* p = first; p != last; ++p) {
        const char c = *p;
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    }
    double value = 0.0;
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    // The end check refuses leftovers that from_chars merely stops at, such as the second point of
    // "1.5.2" or the bare exponent letter of "1e". The error code covers values out of range, such
    // as "1E999".
    if (res.ec != std::errc() || res.ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> parseIntegerBytes(const TNumberBytes& bytes)
{
    if (!bytes.valid())
        return std::nullopt;
    const char* first = bytes.first();
    const char* last = bytes.last();
    qint64 value = 0;
    // Stops at the first byte that is not a digit, so "1.0" fails the end check below; a value
    // beyond 64 bits gives an error code.
    const auto res = std::from_chars(first, last, value);
    if (res.ec != std::errc() || res.ptr != last)
        return std::nullopt;
    return value;
}

bool isAscii(QByteArrayView bytes)
{
    // The cast matters where char is signed: bytes from 0x80 up would compare as negative and
    // pass.
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

std::optional<double> parse(QStringView text)
{
    // The temporary lives until parseBytes returns, so the pointers taken from it stay valid
    // during the read.
    return parseBytes(TNumberBytes(text));
}

std::optional<double> parse(QByteArrayView utf8)
{
    // Text with other characters takes the QString way, whose trimming also knows blanks outside
    // ASCII, such as a no-break space.
    if (!isAscii(utf8))
        return parse(QString::fromUtf8(utf8));
    return parseBytes(TNumberBytes(utf8));
}

std::optional<qint64> parseInteger(QStringView text)
{
    return parseIntegerBytes(TNumberBytes(text));
}

std::optional<qint64> parseInteger(QByteArrayView utf8)
{
    if (!isAscii(utf8))
        return parseInteger(QString::fromUtf8(utf8));
    return parseIntegerBytes(TNumberBytes(utf8));
}

} // namespace numbertext
