#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// Zip archives held in memory: the zipped images of project and catalog files and the archives the
// program carries.

struct TZipEntry {
    QString name;       // stored name read as UTF-8, '/' between folders
    QByteArray bytes;   // inflated content; empty for a folder
    QDateTime modified; // the entry's DOS date and time, as local time

    bool isFolder() const { return name.endsWith(u'/'); }
};

// An archive with one deflate-compressed entry holding `bytes`, stamped with `modified` (local
// time, to the even second, clamped to the DOS years 1980..2107).
std::optional<QByteArray> zipSingleEntry(const QString& entryName, const QByteArray& bytes,
                                         const QDateTime& modified, QString* error);

// Every entry of the archive in stored order. A damaged archive, or one whose entries together
// would inflate to more than `maxInflatedTotal` bytes, gives nothing and an error.
std::optional<std::vector<TZipEntry>> readZipEntries(const QByteArray& zipBytes,
                                                     qint64 maxInflatedTotal, QString* error);
