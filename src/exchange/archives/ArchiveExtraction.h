#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Unpacking a zip archive into a folder without disturbing what the user has there. An entry is
// written when its file does not exist yet, or when the entry is newer than the file and is
// neither "repository_tree.json" nor "repository_index.txt" (the user's own index and tree are
// never replaced once they exist). Each file is written atomically and then given the entry's
// time as its modification time, so an unchanged file is not written again at the next start and
// a file the user changed later stays.
//
// Entry names are checked before anything is written: a name that is absolute, holds a
// backslash, a ':' , an empty, "." or ".." component is refused, and so is the whole archive when
// its entries would inflate to more than the cap.
struct TExtractResult {
    bool ok = false;     // the archive was read; refused entries are listed below
    int written = 0;     // files written (folders not counted)
    QStringList refused; // entry names that were not safe
    QStringList failed;  // files that could not be written, with the reason
    QString error;       // why the archive could not be read
};

inline constexpr qint64 kMaxArchiveInflation = 64 * 1024 * 1024;

// A safe relative entry name, '/' between folders (a folder entry ends with '/').
bool isSafeEntryName(const QString& name);

TExtractResult extractZipArchive(const QByteArray& zipBytes, const QString& folder,
                                 qint64 maxInflated = kMaxArchiveInflation);
