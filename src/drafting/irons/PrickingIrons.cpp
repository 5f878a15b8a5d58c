#include "drafting/irons/PrickingIrons.h"

#include "drafting/irons/BuiltInPrickingIrons.h"
#include "drafting/irons/PrickingIronFile.h"

#include <QDir>

namespace {

QString filePath(const QString& folder)
{
    return QDir(folder).filePath(QLatin1String(kPrickingIronFileName));
}

} // namespace

void TPrickingIrons::load(const QString& folder, const QString& langID, QStringList* problems)
{
    loadPrickingIrons(FLibrary, filePath(folder), problems);
    if (FLibrary.empty())
        createDefaultPrickingIrons(FLibrary, langID);
    FChoice.selectDefaultPrickingIron();
}

bool TPrickingIrons::save(const QString& folder, QString* error) const
{
    return savePrickingIrons(FLibrary, filePath(folder), error);
}
