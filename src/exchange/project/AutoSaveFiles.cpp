/*
 * Guards an autosave file with a lock file beside it, lists the autosave files in a folder and
 * picks free names for those being recovered. A lock object holds at most one lock, and FLock and
 * FPath are set and cleared together, which holds relies on.
 */
#include "exchange/project/AutoSaveFiles.h"

#include "platform/FileErrorText.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>
#include <sys/statvfs.h>

namespace {

QString lockPathOf(const QString& autoSavePath)
{
    return autoSavePath + QStringLiteral(".lock");
}

// The lock file's error names no system error: a full disk is recognised by its free space.
QString lockNotMadeReason(const QLockFile& lock, const QString& autoSavePath)
{
    if (lock.error() == QLockFile::PermissionError)
        return QStringLiteral("Access to its folder is denied, or the disk is read-only.");
    struct statvfs disk {};
    const QByteArray folder = QFile::encodeName(QFileInfo(autoSavePath).absolutePath());
    // f_bavail counts the blocks open to ordinary users, so a disk with just its reserved space
    // left also counts as full.
    if (::statvfs(folder.constData(), &disk) == 0 && disk.f_bavail == 0)
        return plainFileError(ENOSPC);
    return QStringLiteral("The system did not say why.");
}

} // namespace

TAutoSaveLock::TAutoSaveLock() = default;

TAutoSaveLock::~TAutoSaveLock()
{
    release();
}

TAutoSaveLock::TOutcome TAutoSaveLock::acquire(const QString& autoSavePath, QString* reason)
{
    if (holds(autoSavePath))
        return TOutcome::Locked;
    // The old lock goes before the new one is tried, so after a failed acquire this object holds
    // no lock at all.
    release();
    auto lock = std::make_unique<QLockFile>(lockPathOf(autoSavePath));
    // Only a dead owner makes a lock stale, however old it is: a live instance may keep its
    // autosave file for hours.
    lock->setStaleLockTime(0);
    // A timeout of 0 makes a single attempt, so the caller does not wait for another instance.
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError)
            return TOutcome::HeldElsewhere;
        if (reason)
            *reason = lockNotMadeReason(*lock, autoSavePath);
        return TOutcome::NotMade;
    }
    FLock = std::move(lock);
    FPath = autoSavePath;
    return TOutcome::Locked;
}

void TAutoSaveLock::release()
{
    FLock.reset();
    FPath.clear();
}

bool TAutoSaveLock::holds(const QString& autoSavePath) const
{
    return FLock && FPath == autoSavePath;
}

QStringList listAutoSaveFiles(const QString& folder)
{
    const QDir dir(folder);
    // The pattern has to match the whole name, so lock files, which end in ".tmp.lock", are not
    // listed.
    const QStringList names =
        dir.entryList({QStringLiteral("autosave*.tmp")}, QDir::Files | QDir::Hidden, QDir::Name);
    QStringList paths;
    for (const QString& name : names)
        paths << dir.filePath(name);
    return paths;
}

QString recoveryNameOf(const QString& autoSavePath)
{
    const QFileInfo info(autoSavePath);
    QString name = info.fileName();
    name.replace(QStringLiteral("autosave"), QStringLiteral("delete_anytime"));
    const QString stem = info.dir().filePath(QFileInfo(name).completeBaseName());
    const QString suffix = QStringLiteral(".") + QFileInfo(name).suffix();
    QString path = stem + suffix;
    // exists follows links and is false for a broken one, so the link itself is tested as well. If
    // both the plain name and "-2" are taken, the result ends in "-3".
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = stem + QLatin1Char('-') + QString::number(n) + suffix;
    return path;
}
