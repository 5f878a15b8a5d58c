#include "app/LibraryStore.h"

#include "drafting/Drafting.h"
#include "editor/Editor.h"
#include "editor/EditorHost.h"

void TLibraryStore::attach(TEditor& editor)
{
    FEditor = &editor;
    editor.setServices(nullptr, this);
}

void TLibraryStore::loadPrickingIrons()
{
    if (!FEditor)
        return;
    QStringList problems;
    FDrafting.PrickingIrons().load(FEditor->Folders().FAppDataPath, FEditor->LangID(), &problems);
    for (const QString& problem : problems)
        FEditor->Debug().debugOut(problem);
}

void TLibraryStore::savePrickingIrons()
{
    if (!FEditor)
        return;
    QString error;
    if (!FDrafting.PrickingIrons().save(FEditor->Folders().FAppDataPath, &error)) {
        FEditor->Host().messageDlg(
            QStringLiteral("The pricking irons could not be saved:\n%1").arg(error),
            TMsgDlgType::Error, TMsgDlgBtn::OK);
    }
}
