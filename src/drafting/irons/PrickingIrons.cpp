#include "drafting/irons/PrickingIrons.h"

#include "drafting/irons/BuiltInPrickingIrons.h"
#include "drafting/irons/PrickingIronFile.h"
#include "platform/AtomicFile.h"
#include "platform/DamagedCopy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

QString filePath(const QString& folder)
{
    return QDir(folder).filePath(QLatin1String(kPrickingIronFileName));
}

// Copies the file that did not read whole to a new name beside it, so that the user's irons in
// it outlive the save at the end. The copy's path, or empty when it could not be made. What is
// not a regular file (a pipe would never end the copy) holds no irons and is not copied.
QString keepUnreadFile(const QString& path)
{
    if (!isRegularFile(path))
        return QString();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = path + QStringLiteral(".unread-") + stamp;
    for (int n = 2; QFile::exists(copy); ++n)
        copy = path + QStringLiteral(".unread-") + stamp + QLatin1Char('-') + QString::number(n);
    return copyFileAtomically(path, copy, kMaxDamagedCopyBytes, nullptr) ? copy : QString();
}

} // namespace

void TPrickingIrons::load(const QString& folder, const QString& langID, QStringList* problems)
{
    QStringList found;
    loadPrickingIrons(FLibrary, filePath(folder), &found);
    if (!found.isEmpty()) {
        const QString copy = keepUnreadFile(filePath(folder));
        found.append(copy.isEmpty()
                         ? QStringLiteral("The file could not be copied aside; the irons read are "
                                          "saved over it at the end.")
                         : QStringLiteral("The file was kept as %1.").arg(copy));
        if (problems)
            problems->append(found);
    }
    if (FLibrary.empty())
        createDefaultPrickingIrons(FLibrary, langID);
    FChoice.selectDefaultPrickingIron();
}

bool TPrickingIrons::save(const QString& folder, QString* error) const
{
    return savePrickingIrons(FLibrary, filePath(folder), error);
}
