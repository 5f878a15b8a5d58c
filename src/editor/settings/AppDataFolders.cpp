/*
 * Works out the data folder and its repository subfolder from a given or default base, then
 * creates both.
 */
#include "editor/settings/AppDataFolders.h"

#include <QDir>
#include <QStandardPaths>

TAppDataFolders initAppDataPath(const QString& dataLocation, QString* error)
{
    const QString base = dataLocation.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                             : dataLocation;
    TAppDataFolders folders;
    folders.FAppDataPath = QDir(base).filePath(QStringLiteral("tandrel_app"));
    folders.FRepositoryPath = QDir(folders.FAppDataPath).filePath(QStringLiteral("repository"));
    // The parent comes first, and the loop stops at the first failure so that error keeps the
    // outermost folder that could not be made.
    for (const QString& folder : {folders.FAppDataPath, folders.FRepositoryPath}) {
        if (!QDir().mkpath(folder)) {
            if (error)
                *error = folder;
            break;
        }
    }
    return folders;
}
