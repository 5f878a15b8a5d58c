/*
 * Unpacks a zip held in memory: all entries are read first, then each one passes the name check,
 * the comparison with what is on disk and the write. A refused or failed entry is listed and the
 * loop goes on, so ok can be true with files left out.
 */
#include "exchange/archives/ArchiveExtraction.h"

#include "platform/AtomicFile.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool isSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(u':'))
        return false;
    QStringView path(name);
    // Only one trailing slash goes: "a/b/" passes as a folder, while "a//" still leaves an empty
    // part and is refused.
    if (path.endsWith(u'/'))
        path.chop(1);
    for (const QStringView part : path.split(u'/')) {
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
        for (const QChar c : part) {
            if (c.unicode() < 32)
                return false;
        }
    }
    return true;
}

namespace {

bool keepsUserCopy(const QString& entryName)
{
    // Without a slash lastIndexOf gives -1, so mid(0) takes the whole name.
    const QString fileName = entryName.mid(entryName.lastIndexOf(u'/') + 1);
    return fileName == QLatin1String("repository_tree.json") ||
           fileName == QLatin1String("repository_index.txt");
}

} // namespace

TExtractResult extractZipArchive(const QByteArray& zipBytes, const QString& folder,
                                 qint64 maxInflated)
{
    TExtractResult result;
    const std::optional<std::vector<TZipEntry>> entries =
        readZipEntries(zipBytes, maxInflated, &result.error);
    if (!entries)
        return result;
    result.ok = true;
    const QDir root(folder);
    for (const TZipEntry& entry : *entries) {
        if (!isSafeEntryName(entry.name)) {
            result.refused << entry.name;
            continue;
        }
        const QString target = root.filePath(entry.name);
        if (entry.isFolder()) {
            root.mkpath(entry.name);
            continue;
        }
        const QFileInfo existing(target);
        // exists() follows links and is false for a dangling one; isSymLink() catches that, and
        // isFile() below then leaves it alone. Equal times also skip the entry.
        if (existing.exists() || existing.isSymLink()) {
            if (keepsUserCopy(entry.name) || !existing.isFile() ||
                !(entry.modified > existing.lastModified()))
                continue;
        }
        QString error;
        // For a name without folders path() is ".", which makes the root folder itself.
        if (!root.mkpath(QFileInfo(entry.name).path()) ||
            !writeFileAtomically(target, entry.bytes, &error)) {
            result.failed << (error.isEmpty() ? target : error);
            continue;
        }
        QFile written(target);
        // ReadWrite keeps the bytes just written; WriteOnly would truncate them.
        if (entry.modified.isValid() && written.open(QIODevice::ReadWrite))
            written.setFileTime(entry.modified, QFileDevice::FileModificationTime);
        ++result.written;
    }
    return result;
}
