#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// Every number that becomes text, or comes from text, passes through here. All of it is
// locale-free: '.' is the decimal separator whatever the user's regional settings are.
namespace numbertext {

// General format with up to `precision` significant digits, trailing zeros dropped, exponent
// form ("1.5E-5", "2E17") below 1e-4 or from 10^precision up. -0 is written as 0.
// A non-finite value is written as 0: callers that store numbers guard and log first.
QString general(double value, int precision);

// The same text written into a caller's buffer of at least kMaxChars, without allocating;
// returns the length. With appendPointZero ".0" follows a text that has neither '.' nor 'E'.
constexpr int kMaxChars = 40;
int toChars(char* out, double value, int precision, bool appendPointZero);
// Appends general(value, 15) to `text` (the path writer's hot loop).
void appendGeneral15(QString& text, double value);

// The file form of a single-precision value: widened exactly, 17 significant digits, ".0"
// appended when the text has neither '.' nor 'E' (4 -> "4.0", 0.3f -> "0.30000001192092896").
QString fileText(float value);

// The 15-digit general form of path text, settings and messages (0.1f -> "0.100000001490116").
QString general15(double value);

// Fixed decimals like "%.2f", but with exact ties rounded away from zero; "-0.00" becomes "0.00".
QString fixed(double value, int decimals);

// The shortest text that reads back as the same float.
QString shortest(float value);

// Reads a decimal number with '.' as separator ("1.5", "-2", ".5", "1E-5", "+3"); surrounding
// blanks are allowed, anything else in the text is not. Non-finite results are refused.
std::optional<double> parse(QStringView text);
// The same of UTF-8 bytes.
std::optional<double> parse(QByteArrayView utf8);

// Reads a whole number in decimal ("-1", "42"); surrounding blanks allowed.
std::optional<qint64> parseInteger(QStringView text);
std::optional<qint64> parseInteger(QByteArrayView utf8);

} // namespace numbertext
