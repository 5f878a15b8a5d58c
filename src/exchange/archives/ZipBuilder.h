#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// One entry to be written: a folder when its name ends with '/' (stored, no data), else a file
// whose data is deflated.
struct TZipBuildEntry {
    QString name;
    QByteArray bytes;
    QDateTime modified; // written as DOS local date and time
};

// A zip archive of the entries in the given order. The bytes depend only on the entries, so the
// same entries always give the same archive.
std::optional<QByteArray> buildZipArchive(const std::vector<TZipBuildEntry>& entries,
                                          QString* error);
