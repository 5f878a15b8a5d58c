#pragma once

#include "platform/JsonTree.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <optional>

// Reading the program's JSON files: the document, and the values of records that store numbers
// and Booleans either as JSON strings ("1.5", "-1") or as JSON values. A value that is missing,
// of the wrong kind or does not convert gives nothing, so the caller can default or reject.

// How the bytes of a file become text: UTF-8 (a UTF-8 byte-order mark is dropped), or as the
// byte-order mark at the start selects (UTF-8, UTF-16LE or UTF-16BE; UTF-8 without one).
enum class TTextEncodings { Utf8, ByByteOrderMark };

// Parses a JSON object or array. On failure, nothing and a plain-words error with the byte offset
// in `bytes`.
std::optional<QJsonDocument> parseJsonDocument(const QByteArray& bytes, QString* error,
                                               TTextEncodings encodings = TTextEncodings::Utf8);

// A number from a string (with '.' as separator, whatever the locale) or a JSON number.
// Non-finite values, and values beyond the range of a float, give nothing.
std::optional<float> readFloat(const QJsonValue& value);
std::optional<double> readDouble(const QJsonValue& value);

// A whole number from a decimal string ("-1") or a JSON number without fraction.
std::optional<qint64> readInteger(const QJsonValue& value);
// The same, limited to the range of int.
std::optional<int> readInt(const QJsonValue& value);

// "0" is false and any other whole number true; "True" and "False" in any case, and JSON true and
// false, are accepted too.
std::optional<bool> readBool(const QJsonValue& value);

// The text of a JSON string, else `defaultValue`.
QString readString(const QJsonValue& value, const QString& defaultValue = QString());

// The same of the values of a TJsonTree, with the same results.
std::optional<float> readFloat(const TJsonNode& value);
std::optional<double> readDouble(const TJsonNode& value);
std::optional<qint64> readInteger(const TJsonNode& value);
std::optional<int> readInt(const TJsonNode& value);
std::optional<bool> readBool(const TJsonNode& value);
QString readString(const TJsonNode& value, const QString& defaultValue = QString());
