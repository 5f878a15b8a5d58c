#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Whole-file reading and writing with plain-words errors that name the file.

// Writes `bytes` to `path` through a temporary file in the same folder that replaces the target
// only once every byte is on the disk, so a failure (a full disk among others) leaves the old file
// exactly as it was and no other file behind (TAtomicFileWriter). The error names the file, says
// why in plain words and, when there was an old file, that it was kept.
// A link is followed and its target replaced, unless the target is no regular file (a pipe, a
// device or a folder), which is never written.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// Whether `path` is a regular file, following links. A named pipe, a device, a socket or a folder
// is not: opening a pipe waits for a writer that may never come, and a device may never end.
bool isRegularFile(const QString& path);

// The whole content of `path`; nothing (and an error) when it cannot be read, is not a regular
// file (which is then not opened) or holds more than `maxBytes` bytes.
std::optional<QByteArray> readFileLimited(const QString& path, qint64 maxBytes, QString* error);
