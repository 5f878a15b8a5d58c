#pragma once

#include <QString>

// The per-user folders of the program: settings, libraries and autosave files in the data
// folder, template parts in its "repository" subfolder.
struct TAppDataFolders {
    QString FAppDataPath;
    QString FRepositoryPath;
};

// The folders below `dataLocation` (the user's data folder; empty: the platform's generic data
// location), created with their parents when missing. The paths are set also when creating
// fails; `error` then names the folder that could not be made.
TAppDataFolders initAppDataPath(const QString& dataLocation, QString* error);
