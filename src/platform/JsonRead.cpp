#include "platform/JsonRead.h"

#include "platform/NumberText.h"

#include <QJsonParseError>
#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace {

// Below this magnitude every whole double converts to qint64 exactly.
constexpr double kInt64Limit = 9223372036854775808.0; // 2^63

std::optional<float> narrowToFloat(std::optional<double> wide)
{
    if (!wide)
        return std::nullopt;
    const float single = float(*wide);
    if (!std::isfinite(single))
        return std::nullopt;
    return single;
}

std::optional<int> narrowToInt(std::optional<qint64> wide)
{
    if (!wide || *wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*wide);
}

// "true" and "false" in any case.
std::optional<bool> boolWord(const QString& text)
{
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

std::optional<qint64> wholeOf(double d)
{
    if (std::isfinite(d) && d == std::trunc(d) && d >= -kInt64Limit && d < kInt64Limit)
        return qint64(d);
    return std::nullopt;
}

void setParseError(QString* error, qint64 byteOffset, const QJsonParseError& parseError)
{
    if (error) {
        *error = QStringLiteral("The text is not valid JSON (at byte %1: %2).")
                     .arg(numbertext::general15(double(byteOffset)), parseError.errorString());
    }
}

// The UTF-16 encoding that the byte-order mark at the start of `bytes` names, if any.
std::optional<QStringConverter::Encoding> utf16ByMark(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// Parses UTF-16 text after its two-byte mark. Text that is not whole UTF-16 (an odd byte at the
// end, a lone surrogate) is refused rather than parsed with replacement characters.
std::optional<QJsonDocument> parseUtf16(const QByteArray& bytes,
                                        QStringConverter::Encoding encoding, QString* error)
{
    constexpr qsizetype kMarkBytes = 2;
    // A second mark would be a character of the text, as it is for UTF-8.
    QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(QByteArrayView(bytes).sliced(kMarkBytes));
    if (decoder.hasError() || bytes.size() % 2 != 0 || !text.isValidUtf16()) {
        if (error)
            *error = QStringLiteral("The text is not valid UTF-16.");
        return std::nullopt;
    }
    const QByteArray utf8 = text.toUtf8();
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(utf8, &parseError);
    if (document.isNull()) {
        // The offset counts the bytes of the file: two per UTF-16 code unit, after the mark.
        const qsizetype units = QString::fromUtf8(utf8.left(parseError.offset)).size();
        setParseError(error, kMarkBytes + 2 * units, parseError);
        return std::nullopt;
    }
    return document;
}

} // namespace

std::optional<QJsonDocument> parseJsonDocument(const QByteArray& bytes, QString* error,
                                               TTextEncodings encodings)
{
    if (encodings == TTextEncodings::ByByteOrderMark) {
        if (const std::optional<QStringConverter::Encoding> utf16 = utf16ByMark(bytes))
            return parseUtf16(bytes, *utf16, error);
    }
    const QByteArray bom("\xEF\xBB\xBF");
    const qsizetype skipped = bytes.startsWith(bom) ? bom.size() : 0;
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(bytes.mid(skipped), &parseError);
    if (document.isNull()) {
        setParseError(error, parseError.offset + skipped, parseError);
        return std::nullopt;
    }
    return document;
}

std::optional<double> readDouble(const QJsonValue& value)
{
    if (value.isString())
        return numbertext::parse(value.toString());
    if (value.isDouble() && std::isfinite(value.toDouble()))
        return value.toDouble();
    return std::nullopt;
}

std::optional<float> readFloat(const QJsonValue& value)
{
    return narrowToFloat(readDouble(value));
}

std::optional<qint64> readInteger(const QJsonValue& value)
{
    if (value.isString())
        return numbertext::parseInteger(value.toString());
    if (value.isDouble()) {
        const double d = value.toDouble();
        // toInteger keeps the exact digits of large whole numbers that a double would round.
        if (std::isfinite(d) && d == std::trunc(d) && d >= -kInt64Limit && d < kInt64Limit)
            return value.toInteger(qint64(d));
    }
    return std::nullopt;
}

std::optional<int> readInt(const QJsonValue& value)
{
    return narrowToInt(readInteger(value));
}

std::optional<bool> readBool(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool();
    std::optional<qint64> number;
    if (value.isString()) {
        const QString text = value.toString();
        if (const std::optional<bool> word = boolWord(text))
            return word;
        number = numbertext::parseInteger(text);
    } else {
        number = readInteger(value);
    }
    if (!number)
        return std::nullopt;
    return *number != 0;
}

QString readString(const QJsonValue& value, const QString& defaultValue)
{
    return value.isString() ? value.toString() : defaultValue;
}

std::optional<double> readDouble(const TJsonNode& value)
{
    if (!value.isString() && !value.isDouble())
        return std::nullopt;
    if (const std::optional<QByteArrayView> bytes = value.plainBytes())
        return numbertext::parse(*bytes);
    return numbertext::parse(value.toString());
}

std::optional<float> readFloat(const TJsonNode& value)
{
    return narrowToFloat(readDouble(value));
}

std::optional<qint64> readInteger(const TJsonNode& value)
{
    if (value.isString()) {
        if (const std::optional<QByteArrayView> bytes = value.plainBytes())
            return numbertext::parseInteger(*bytes);
        return numbertext::parseInteger(value.toString());
    }
    if (!value.isDouble())
        return std::nullopt;
    // The digits of a whole number as written (within the range a double check allows, as for
    // QJsonValue), then a number like 1.0 or 1E3.
    const QByteArrayView digits = *value.plainBytes();
    if (const std::optional<qint64> exact = numbertext::parseInteger(digits))
        return wholeOf(double(*exact)) ? exact : std::nullopt;
    const std::optional<double> d = numbertext::parse(digits);
    return d ? wholeOf(*d) : std::nullopt;
}

std::optional<int> readInt(const TJsonNode& value)
{
    return narrowToInt(readInteger(value));
}

std::optional<bool> readBool(const TJsonNode& value)
{
    if (value.isBool())
        return value.toBool();
    // "true" and "false" take four bytes or more; the usual "0" and "-1" make no text.
    const std::optional<QByteArrayView> bytes = value.plainBytes();
    if (value.isString() && (!bytes || bytes->size() >= 4))
        if (const std::optional<bool> word = boolWord(value.toString()))
            return word;
    const std::optional<qint64> number = readInteger(value);
    if (!number)
        return std::nullopt;
    return *number != 0;
}

QString readString(const TJsonNode& value, const QString& defaultValue)
{
    return value.isString() ? value.toString() : defaultValue;
}
