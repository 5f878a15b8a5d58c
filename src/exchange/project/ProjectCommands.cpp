// The project commands of TProjectFiles: New, Open, Save, Save As and Clear all.
#include "exchange/project/ProjectFiles.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/DocumentReplace.h"
#include "editor/layers/LayerModes.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/Selection.h"
#include "editor/text/TextEditing.h"
#include "exchange/project/ProjectFileDialogs.h"

#include <QScopedValueRollback>

void TProjectFiles::actNewProjectExecute()
{
    // This runs before the save question, so a temporary editing state is gone even when the user
    // then declines and the command stops.
    FEditor.Text().cancelTextEditing();
    // A false result stops New before this command has touched the drawing, the backdrops or the
    // name.
    if (!FEditor.confirmSaveProject())
        return;
    FEditor.Text().endTextEditing();
    TDocument& document = FEditor.Document();
    FEditor.Controls().pnlOpenDemoAtStartupVisible = false;
    FEditor.Selection().deselectAll();
    // The tools must let go before the replacement below, since the pressed one may still hold
    // clicked points and temporary lines of the old drawing.
    FLoader.endTools();
    // The id counter goes on: new shapes get ids above those of the previous project.
    TDocumentReplace replace(document, TDocumentReplace::newDrawing());
    FBackdrops.clear();
    forgetSelectionReferences(FEditor);
    // With an empty name, the next Save goes through Save As, because actSaveProjectExecute tests
    // for it.
    document.setFilename(QString());
    FEditor.Pallets().setAllPalletsVisible(true);
    FEditor.updateCaption(QString());
    FEditor.Layers().setActiveLayer(0);
    FEditor.updateLayerList();
    // The name, the active layer and the layer list already belong to the new drawing here; the
    // listeners below run after this, so they meet the finished state.
    replace.finish();
    FEditor.actResetViewExecute();
    FEditor.Controls().chkHighlightActiveLayer = false;
    if (FDrawingReplaced)
        FDrawingReplaced();
    if (FBackdropsReplaced)
        FBackdropsReplaced();
    FEditor.Host().refreshControls();
}

void TProjectFiles::actLoadProjectExecute()
{
    FEditor.Text().cancelTextEditing();
    if (!FEditor.confirmSaveProject())
        return;
    QString path;
    {
        // The flag covers just the dialog, whose nested event loop can still deliver timers. The
        // rollback restores the earlier value, and loadProject sets the flag again for itself.
        const QScopedValueRollback working(FWorking, true);
        path = FEditor.Host().openFileName(projectFileDialog(
            FEditor.translate(QStringLiteral("actLoadProject"), QStringLiteral("Load Project...")),
            FEditor.Document().Filename()));
    }
    // A cancelled dialog ends the command with the current drawing, its print pages and its name
    // still in place.
    if (path.isEmpty())
        return;
    FEditor.Text().endTextEditing();
    FEditor.Controls().pnlOpenDemoAtStartupVisible = false;
    FEditor.Controls().chkHighlightActiveLayer = false;
    TDocumentEdit(FEditor.Document()).clearPrintPagesInfo();
    FEditor.Pallets().setAllPalletsVisible(true);
    loadProject(path);
}

// Save and Save As return while the file is written; the autosave file goes once it is.

void TProjectFiles::actSaveProjectExecute()
{
    const QString path = FEditor.Document().Filename();
    // A project without a name has no file to write to, so the user is asked for one.
    if (path.isEmpty()) {
        actSaveProjectAsExecute();
        return;
    }
    startProjectSave(path, [this](bool saved) {
        // After a failed write the autosave file stays, as it may hold work that the project file
        // lacks.
        if (saved)
            FEditor.deleteAutoSaveFile();
    });
}

void TProjectFiles::actSaveProjectAsExecute()
{
    const QString path = askSaveAsPath();
    if (path.isEmpty())
        return;
    startSaveAs(path, [this](bool saved) {
        if (saved)
            FEditor.deleteAutoSaveFile();
    });
}

void TProjectFiles::btnClearAllClick()
{
    // Only an answer of Yes goes on; any other result leaves the shapes alone.
    if (FEditor.Host().messageDlg(
            FEditor.translate(QStringLiteral("OK2RemoveAll"),
                              QStringLiteral("Is it okay to delete all the shapes?")),
            TMsgDlgType::Confirmation, TMsgDlgBtn::Yes | TMsgDlgBtn::No) != TMsgDlgBtn::Yes)
        return;
    // The backdrops, the name and the undo history stay: Clear all can be undone.
    FLoader.endTools();
    TDocumentReplace replace(FEditor.Document(), TDocumentReplace::clearAll());
    forgetSelectionReferences(FEditor);
    FEditor.updateLayerList();
    replace.finish();
    FEditor.repaintCanvas();
}
