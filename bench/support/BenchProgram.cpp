/*
 * Prepares the data folder and the start environment for a program that a bench launches, so that
 * it opens without release notes or a demo, in English and with a fixed font list.
 */
#include "support/BenchProgram.h"

#include "editor/settings/SettingsFile.h"
#include "platform/Version.h"

#include <QDir>
#include <QFile>

QString prepareBenchUserFolder(const QString& dataLocation)
{
    const QString appData = QDir(dataLocation).filePath(QStringLiteral("tandrel_app"));
    QDir().mkpath(appData);
    QFile settings(QDir(appData).filePath(QLatin1String(kSettingsFileName)));
    // Opening for writing only empties an existing file, so settings from an earlier run are lost.
    if (settings.open(QIODevice::WriteOnly))
        settings.write(QByteArray("[Version]\nAppVersion=") + kAppVersion +
                       "\n[Demo]\nLoadAtStartup=0\n");
    return appData;
}

TEditorEnvironment benchEnvironment(const QString& dataLocation)
{
    TEditorEnvironment environment;
    environment.dataLocation = dataLocation;
    environment.systemLangID = QStringLiteral("en");
    environment.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
    return environment;
}
