#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

// Base64 as the files store zipped images: the standard alphabet with '=' padding, broken into
// lines of 76 characters joined by CR LF, with no line break at the end.
QString toBase64Lines(const QByteArray& bytes);

// Reads Base64 text whose lines are separated by CR LF, LF or blanks. Any other character outside
// the alphabet gives nothing and an error.
std::optional<QByteArray> fromBase64Lines(QStringView text, QString* error);
