#include "editor/Editor.h"

#include "editor/EditorHost.h"
#include "editor/EditorServices.h"

#include <QDir>
#include <QFile>

TEditor::TEditor(IEditorHost& host, TEditorEnvironment environment)
    : FHost(host), FEnvironment(std::move(environment))
{
    registerActions();
}

TEditor::~TEditor()
{
    if (FDocument)
        FDocument->setUndoObserver(nullptr);
}

void TEditor::setServices(IProjectFiles* projectFiles, ILibraryStore* libraries)
{
    FProjectFiles = projectFiles;
    FLibraries = libraries;
}

void TEditor::updateCaption(const QString& fileName)
{
    FHost.setCaption(TDocument::captionFor(fileName));
}

void TEditor::takeUndoSnapshot()
{
    FDocument->takeUndoSnapshot();
}

void TEditor::setLanguage(const QString& code)
{
    FLangID = code;
    FOptions.FLangID = code;
    if (FDocument)
        FDocument->PathList().setLangID(code);
    FHost.languageChanged();
}

QString TEditor::translate(const QString& key, const QString& english) const
{
    const QString phrase = FMultiLang ? FMultiLang->getTranslation(FLangID, key) : QString();
    return phrase.isEmpty() ? english : phrase;
}

void TEditor::actUndoExecute()
{
    FDocument->undo();
}

void TEditor::actRedoExecute()
{
    FDocument->redo();
}

void TEditor::actOpenOptionsExecute()
{
    // On OK the dialog has written its values into the settings and the controls.
    if (FHost.showDialog(QStringLiteral("TfrmOptions")))
        FHost.refreshControls();
}

void TEditor::actResetViewExecute()
{
    FView.viewAll(FDocument->PathList(), float(FCanvasWidth), float(FCanvasHeight));
    repaintCanvas();
    FHost.updateActionStates();
}

void TEditor::pboxResize(int width, int height)
{
    FCanvasWidth = width;
    FCanvasHeight = height;
}

void TEditor::actCloseExecute()
{
    FHost.closeMainWindow();
}

bool TEditor::confirmSaveProject()
{
    if (!FDocument || !FDocument->IsChanged())
        return true;
    const TMsgDlgBtn answer = FHost.messageDlg(
        translate(QStringLiteral("SaveProject?"),
                  QStringLiteral("Do you want to save the changes to the current project?")),
        TMsgDlgType::Warning, TMsgDlgBtn::Yes | TMsgDlgBtn::No | TMsgDlgBtn::Cancel);
    bool mayDiscard = false;
    switch (answer) {
    case TMsgDlgBtn::Yes:
        mayDiscard = FProjectFiles && FProjectFiles->saveProject();
        break;
    case TMsgDlgBtn::No:
        mayDiscard = true;
        break;
    default:
        return false;
    }
    if (mayDiscard)
        deleteAutoSaveFile();
    return mayDiscard;
}

QString TEditor::getAutoSaveFileName() const
{
    return QDir(FFolders.FAppDataPath)
        .filePath(QStringLiteral("autosave_") + FRandomStr + QStringLiteral(".tmp"));
}

void TEditor::deleteAutoSaveFile()
{
    const QString path = getAutoSaveFileName();
    if (QFile::exists(path))
        QFile::remove(path);
}

void TEditor::takePenFromSelectedPallet()
{
    if (const TDrawPallet* selected = FPalletList.getSelectedPallet())
        takePen(penOf(*selected));
}

void TEditor::takePen(const TDrawPen& pen)
{
    FCurrentColor = pen.Color;
    FCurrentThickness = pen.Thickness;
    FCurrentDash = pen.Dash;
}

// ---- undo observer ----

void TEditor::snapshotTaken()
{
    FHost.updateActionStates();
}

void TEditor::beforeRestore(TRestoreKind kind)
{
    if (kind == TRestoreKind::Undo)
        Clicked_Points.clear();
}

void TEditor::afterRestore(TRestoreKind)
{
    // Restored shapes may sit elsewhere than the boxes kept for their groups.
    FGroupBoundary = TGroupBoundaryCache();
    repaintCanvas();
    FHost.updateActionStates();
}

void TEditor::setWaitCursor(bool wait)
{
    FHost.setWaitCursor(wait);
}
