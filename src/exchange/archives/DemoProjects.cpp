/*
 * Finds the demo project for the interface language, unpacks the embedded demo archive into the
 * application data folder and opens the demo like a project. On opening, the archive is unpacked
 * only when the file is missing, and the disk is then checked again, so the file's presence
 * decides whether loading goes on.
 */
#include "exchange/archives/DemoProjects.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/pallets/Pallets.h"
#include "editor/settings/AppDataFolders.h"
#include "editor/text/TextEditing.h"
#include "exchange/archives/ArchiveExtraction.h"
#include "exchange/archives/EmbeddedArchives.h"
#include "exchange/project/ProjectFiles.h"

#include <QDir>
#include <QFileInfo>

QString TDemoProjects::demoFilePath() const
{
    const char* name = FEditor.LangID() == QLatin1String("ja") ? embeddedarchives::kDemoJapanese
                                                               : embeddedarchives::kDemoEnglish;
    return QDir(FEditor.Folders().FAppDataPath)
        .filePath(QStringLiteral("demo/") + QLatin1String(name));
}

bool TDemoProjects::unzipDemoProjects()
{
    const TExtractResult result =
        extractZipArchive(embeddedarchives::demoArchive(), FEditor.Folders().FAppDataPath);
    // Files that failed one by one and an error of the whole extraction end up in one message, one
    // problem per line.
    QStringList problems = result.failed;
    if (!result.ok)
        problems << result.error;
    if (problems.isEmpty())
        return true;
    FEditor.Host().messageDlg(
        FEditor
            .translate(QStringLiteral("DemoNotUnpacked"),
                       QStringLiteral("The demo projects could not be unpacked:\n%1"))
            .arg(problems.join(u'\n')),
        TMsgDlgType::Error, TMsgDlgBtn::OK);
    return false;
}

void TDemoProjects::actOpenDemoProjectExecute()
{
    const QString path = demoFilePath();
    FEditor.Text().cancelTextEditing();
    if (!FEditor.confirmSaveProject())
        return;
    FEditor.Text().endTextEditing();
    // The result is not used: if the other language's file failed, the user is told, yet this demo
    // still opens when it was written.
    if (!QFileInfo::exists(path))
        unzipDemoProjects();
    FEditor.Pallets().setAllPalletsVisible(true);
    if (!QFileInfo::exists(path)) {
        FEditor.Host().messageDlg(QStringLiteral("Demo project file not found."),
                                  TMsgDlgType::Error, TMsgDlgBtn::OK);
        return;
    }
    FEditor.Controls().chkHighlightActiveLayer = true;
    FFiles.loadProject(path);
    FEditor.Controls().pnlOpenDemoAtStartupVisible = true;
    FEditor.Host().refreshControls();
}
