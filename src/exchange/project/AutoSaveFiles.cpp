#include "exchange/project/AutoSaveFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

QString lockPathOf(const QString& autoSavePath)
{
    return autoSavePath + QStringLiteral(".lock");
}

} // namespace

TAutoSaveLock::TAutoSaveLock() = default;

TAutoSaveLock::~TAutoSaveLock()
{
    release();
}

bool TAutoSaveLock::acquire(const QString& autoSavePath)
{
    if (holds(autoSavePath))
        return true;
    release();
    auto lock = std::make_unique<QLockFile>(lockPathOf(autoSavePath));
    // Only a dead owner makes a lock stale, however old it is: a live instance may keep its
    // autosave file for hours.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    FLock = std::move(lock);
    FPath = autoSavePath;
    return true;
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
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = stem + QLatin1Char('-') + QString::number(n) + suffix;
    return path;
}
