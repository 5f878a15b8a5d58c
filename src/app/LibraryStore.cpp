/*
 * Passes requests to load or save the pricking irons, the repository and the catalog on to the
 * objects that hold them. The iron calls need the editor given to attach, which supplies the data
 * folder, the language, the log and the dialogs; before that they do nothing. The repository and
 * catalog calls do nothing while their pointer is null.
 */
#include "app/LibraryStore.h"

#include "drafting/Drafting.h"
#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/settings/AppDataFolders.h"
#include "exchange/catalog/LeatherCatalog.h"
#include "exchange/repository/RepositoryService.h"
#include "model/log/DebugLog.h"

// Links both ways. Only a pointer is kept, so the editor must outlive later iron calls.
void TLibraryStore::attach(TEditor& editor)
{
    FEditor = &editor;
    editor.setLibraryStore(this);
}

void TLibraryStore::loadPrickingIrons()
{
    if (!FEditor)
        return;
    QStringList problems;
    FDrafting.PrickingIrons().load(FEditor->Folders().FAppDataPath, FEditor->LangID(), &problems);
    // Each problem is logged on its own, then all are joined into one warning, so many bad irons
    // open a single dialog.
    for (const QString& problem : problems)
        FEditor->Debug().debugOut(problem);
    if (!problems.isEmpty())
        FEditor->Host().messageDlg(
            FEditor
                ->translate(
                    QStringLiteral("IronsLeftOut"),
                    QStringLiteral("Some pricking irons could not be read and were left out:\n%1"))
                .arg(problems.join(QLatin1Char('\n'))),
            TMsgDlgType::Warning, TMsgDlgBtn::OK);
}

void TLibraryStore::savePrickingIrons()
{
    if (!FEditor)
        return;
    QString error;
    if (!FDrafting.PrickingIrons().save(FEditor->Folders().FAppDataPath, &error)) {
        FEditor->Host().messageDlg(
            FEditor
                ->translate(QStringLiteral("IronsNotSaved"),
                            QStringLiteral("The pricking irons could not be saved:\n%1"))
                .arg(error),
            TMsgDlgType::Error, TMsgDlgBtn::OK);
    }
}

void TLibraryStore::loadRepository()
{
    if (FRepository)
        FRepository->loadRepository();
}

void TLibraryStore::saveRepository()
{
    if (FRepository)
        FRepository->saveRepository();
}

void TLibraryStore::loadCatalog()
{
    if (FCatalog)
        FCatalog->loadCatalogShops();
}

void TLibraryStore::saveCatalog()
{
    if (FCatalog)
        FCatalog->saveCatalogShops();
}
