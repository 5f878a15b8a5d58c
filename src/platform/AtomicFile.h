#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Whole-file reading and writing with plain-words errors that name the file.

// Writes `bytes` to `path` through a temporary file in the same folder that replaces the target
// only once everything is written, so a failure leaves the old file as it was. Nothing but the
// target is created.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// The whole content of `path`; nothing (and an error) when it cannot be read or holds more than
// `maxBytes` bytes.
std::optional<QByteArray> readFileLimited(const QString& path, qint64 maxBytes, QString* error);
