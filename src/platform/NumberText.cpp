#include "platform/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace numbertext {

namespace {

// Decimal digits (no leading or trailing zeros) and the decimal exponent of the first digit,
// rounded to `precision` significant digits.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal toDecimal(double magnitude, int precision)
{
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                   std::chars_format::scientific, precision - 1);
    const std::string text(buf.data(), res.ptr);
    const auto ePos = text.find('e');
    Decimal d;
    for (size_t i = 0; i < ePos; ++i)
        if (text[i] != '.')
            d.digits.push_back(text[i]);
    d.exponent = std::stoi(text.substr(ePos + 1));
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

} // namespace

QString general(double value, int precision)
{
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0");
    const bool negative = value < 0;
    const Decimal d = toDecimal(std::fabs(value), precision);
    std::string out = negative ? "-" : "";
    const int n = int(d.digits.size());
    if (d.exponent < -4 || d.exponent >= precision) {
        out += d.digits[0];
        if (n > 1) {
            out += '.';
            out += d.digits.substr(1);
        }
        out += 'E';
        out += std::to_string(d.exponent);
    } else if (d.exponent < 0) {
        out += "0.";
        out.append(size_t(-d.exponent - 1), '0');
        out += d.digits;
    } else {
        const int intDigits = d.exponent + 1;
        if (n <= intDigits) {
            out += d.digits;
            out.append(size_t(intDigits - n), '0');
        } else {
            out += d.digits.substr(0, size_t(intDigits));
            out += '.';
            out += d.digits.substr(size_t(intDigits));
        }
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString fileText(float value)
{
    QString text = general(double(value), 17);
    if (!text.contains(u'.') && !text.contains(u'E'))
        text += QStringLiteral(".0");
    return text;
}

QString general15(double value)
{
    return general(value, 15);
}

QString fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0.0;
    decimals = std::clamp(decimals, 0, 30);
    // The exact decimal expansion of a double ends within 1074 places, so this is exact and a
    // tie can be told from a value just beside it.
    static constexpr int kExactPlaces = 1100;
    std::string buf(1500, '\0');
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                   std::chars_format::fixed, kExactPlaces);
    buf.resize(size_t(res.ptr - buf.data()));
    const auto point = buf.find('.');
    std::string intPart = buf.substr(0, point);
    std::string frac = buf.substr(point + 1);
    std::string kept = frac.substr(0, size_t(decimals));
    const bool roundUp = frac[size_t(decimals)] >= '5';
    std::string digits = intPart + kept;
    if (roundUp) {
        int i = int(digits.size()) - 1;
        while (i >= 0 && digits[size_t(i)] == '9') {
            digits[size_t(i)] = '0';
            --i;
        }
        if (i >= 0)
            ++digits[size_t(i)];
        else
            digits.insert(digits.begin(), '1');
    }
    const size_t intLen = digits.size() - size_t(decimals);
    std::string out = digits.substr(0, intLen);
    if (decimals > 0)
        out += '.' + digits.substr(intLen);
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
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return QString::fromLatin1(buf.data(), qsizetype(res.ptr - buf.data()));
}

std::optional<double> parse(QStringView text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    if (first != last && *first == '+')
        ++first;
    if (first == last)
        return std::nullopt;
    // from_chars refuses "inf"/"nan" only when told to read general numbers, so refuse letters
    // other than the exponent here.
    for (const char* p = first; p != last; ++p) {
        const char c = *p;
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    }
    double value = 0.0;
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> parseInteger(QStringView text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    if (first != last && *first == '+')
        ++first;
    qint64 value = 0;
    const auto res = std::from_chars(first, last, value);
    if (first == last || res.ec != std::errc() || res.ptr != last)
        return std::nullopt;
    return value;
}

} // namespace numbertext
