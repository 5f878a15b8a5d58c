/*
 * Builds the editor's areas, wires them together and carries out the commands and document events
 * that touch several of them at once. The constructor creates the areas, then fills the action and
 * menu registries, then connects tools, gestures, painters and the autosave timer. Commands change
 * the working state first and then ask the host to show it, so nothing here handles a widget. The
 * project service is optional and is tested before each use. The document is also missing for a
 * while, since it is made only at the end of start-up.
 */
#include "editor/Editor.h"

#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/EditorServices.h"
#include "editor/controlpoints/ControlPointsHookup.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/dragging/Dragging.h"
#include "editor/keys/KeyRules.h"
#include "editor/language/Language.h"
#include "editor/layers/LayerModes.h"
#include "editor/layers/LayerActions.h"
#include "editor/mandala/Mandala.h"
#include "editor/mandala/MandalaHookup.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/mouse/RightClickMenu.h"
#include "editor/mouse/ViewGestures.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/pallets/Pallets.h"
#include "editor/ruler/RulerHookup.h"
#include "editor/selection/Selection.h"
#include "editor/settings/AppDataFolders.h"
#include "editor/settings/KV_Options.h"
#include "editor/settings/OptionsDialogPort.h"
#include "editor/snapping/SnapState.h"
#include "editor/snapping/Snapping.h"
#include "editor/status/StatusInfo.h"
#include "editor/text/TextEditing.h"
#include "editor/text/TextHookup.h"
#include "editor/tools/DrawingTools.h"
#include "editor/tools/SelectTool.h"
#include "editor/tools/ToolSwitch.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/PanelVisibility.h"
#include "editor/view/ViewTransform.h"
#include "model/log/DebugLog.h"

#include <QDir>
#include <QFile>

namespace {

// The autosave timer looks once a second whether a save is due.
constexpr int kAutoSaveIntervalMs = 1000;

} // namespace

// Members are built in the order Editor.h declares them, whatever the order of this list. An area
// that gets *this here must not use areas declared after it, or the document, while it is being
// constructed, because those pointers are still null.
TEditor::TEditor(IEditorHost& host, TEditorEnvironment environment)
    : FHost(host), FEnvironment(std::move(environment)),
      FLanguage(std::make_unique<TLanguage>()), FOptions(std::make_unique<TKV_Options>()),
      FFolders(std::make_unique<TAppDataFolders>()),
      FControls(std::make_unique<TEditorControls>()),
      FDebug(std::make_unique<TKV_Debug>(QStringLiteral("tandrel_debug.txt"))),
      FView(std::make_unique<TViewTransform>()), FDisplay(std::make_unique<TDisplayToggles>(*this)),
      FPanels(std::make_unique<TPanelVisibility>(*this)),
      FPallets(std::make_unique<TPallets>(*this)), FLayers(std::make_unique<TLayerModes>(*this)),
      FSelection(std::make_unique<TSelection>(*this)), FSnap(std::make_unique<TSnapState>()),
      FSnapping(std::make_unique<TSnapping>(*this)),
      FMouse(std::make_unique<TMouseDispatcher>(*this)),
      FPainter(std::make_unique<TCanvasPainter>(*this)),
      FStatus(std::make_unique<TStatusInfo>(*this)), FText(std::make_unique<TTextEditing>(*this)),
      FKeys(std::make_unique<TKeyRules>(*this)), FMandala(std::make_unique<TMandala>(*this))
{
    // The actions go in before the areas are connected, so that a command bound later by name
    // finds its entry with caption and shortcut and keeps its place in the order.
    registerActions();
    registerMenus();
    connectAreas();
}

TEditor::~TEditor()
{
    // Detached while the editor is still whole, so that nothing the document does during its own
    // destruction calls back into an observer that is going away.
    if (FDocument)
        FDocument->setObserver(nullptr);
}

void TEditor::connectAreas()
{
    FTools.add(std::make_unique<TSelectTool>());
    addDrawingTools(*this);
    FTools.setSwitchListener([this](ITool& pressed) { applyToolSwitch(*this, pressed); });
    addViewGestures(*this);
    FPallets->addBanner(*FPainter);
    FLayers->addBanners(*FPainter);
    connectSnapping(*this);
    connectDragging(*this);
    addRightClickMenu(*this);
    connectSelection(*this);
    // The clipboard starts a paste drag through this callback and so needs no knowledge of the
    // dragging code.
    FSelection->Clipboard().setPasteDragStarter([this] { beginPasteDrag(*this); });
    connectLayers(*this);
    connectStatus(*this);
    connectText(*this);
    connectControlPoints(*this);
    connectRuler(*this);
    connectMandala(*this);
    TTimerEntry autoSave;
    autoSave.name = QStringLiteral("TimerAutoSave");
    autoSave.intervalMs = kAutoSaveIntervalMs;
    // The timer may tick before a project service is connected; TimerAutoSaveTimer then does
    // nothing.
    autoSave.runsFromStart = true;
    autoSave.onTimer = [this] { TimerAutoSaveTimer(); };
    FTimers.add(std::move(autoSave));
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

void TEditor::setLanguage(const QString& code)
{
    // The settings and the document take the code before FLanguage does, because the last call
    // notifies the listeners and they may read any of the three. Before the document exists, only
    // the settings and the language change.
    FOptions->FLangID = code;
    if (FDocument)
        TDocumentEdit(*FDocument).setLangID(code);
    FLanguage->setLangID(code);
}

void TEditor::actOpenOptionsExecute()
{
    // On OK the dialog has written its values into the settings and the controls.
    IOptionsDialog* dialog = FDialogs.find<IOptionsDialog>();
    if (dialog && dialog->editOptions(*FOptions, *FControls))
        FHost.refreshControls();
}

void TEditor::actResetViewExecute()
{
    // Without a canvas size the fit below cannot be final, so it stays pending. For example, a
    // call at 0 x 0 sets the flag, and a later pboxResize(800, 600) runs this method again, which
    // clears it.
    FViewAllPending = !(FCanvasWidth > 0 && FCanvasHeight > 0);
    FView->viewAll(FDocument->PathList(), float(FCanvasWidth), float(FCanvasHeight));
    // The mouse has not moved, but the same canvas point now stands for another place in the
    // drawing.
    FStatus->updateStatusLine(FMouse->LastMousePos().x, FMouse->LastMousePos().y);
    FPainter->repaintView();
    FHost.updateActionStates();
}

void TEditor::pboxResize(int width, int height)
{
    // The size is stored before the pending fit runs, because actResetViewExecute reads these
    // fields both to fit the drawing and to clear the flag. A resize with one side still zero
    // leaves the fit pending.
    FCanvasWidth = width;
    FCanvasHeight = height;
    if (FViewAllPending && width > 0 && height > 0)
        actResetViewExecute();
}

void TEditor::pboxMouseMove(TShiftState shift, float x, float y)
{
    FPanels->updateSideBarOnCanvasMouseMove();
    FMouse->pboxMouseMove(shift, x, y);
    // Comes after the dispatcher, so the status line is computed from the state the move has left
    // behind.
    FStatus->updateStatusLine(x, y);
}

void TEditor::TimerAutoSaveTimer()
{
    if (FProjectFiles)
        FProjectFiles->autoSaveTimer();
}

void TEditor::actCloseExecute()
{
    FHost.closeMainWindow();
}

bool TEditor::confirmSaveProject()
{
    // A save still being written may yet fail and leave the drawing changed.
    if (FProjectFiles)
        FProjectFiles->waitForSaves();
    // With no document or no changes there is nothing to lose, so the user is not asked.
    if (!FDocument || !FDocument->IsChanged())
        return true;
    const TMsgDlgBtn answer = FHost.messageDlg(
        translate(QStringLiteral("SaveProject?"),
                  QStringLiteral("Do you want to save the changes to the current project?")),
        TMsgDlgType::Warning, TMsgDlgBtn::Yes | TMsgDlgBtn::No | TMsgDlgBtn::Cancel);
    bool mayDiscard = false;
    switch (answer) {
    case TMsgDlgBtn::Yes:
        // Yes allows discarding only if the save succeeds. A failed save, or no project service to
        // do it, returns false, and the caller must keep the drawing open.
        mayDiscard = FProjectFiles && FProjectFiles->saveProject();
        break;
    case TMsgDlgBtn::No:
        mayDiscard = true;
        break;
    // Cancel and any other answer keep both the drawing and its autosave file.
    default:
        return false;
    }
    // The autosave file goes only once the drawing is saved or given up; after a failed save it
    // stays as the remaining copy on disk.
    if (mayDiscard)
        deleteAutoSaveFile();
    return mayDiscard;
}

QString TEditor::getAutoSaveFileName() const
{
    return QDir(FFolders->FAppDataPath)
        .filePath(QStringLiteral("autosave_") + FRandomStr + QStringLiteral(".tmp"));
}

void TEditor::deleteAutoSaveFile()
{
    // An autosave still being written would bring the file back.
    if (FProjectFiles)
        FProjectFiles->waitForSaves();
    const QString path = getAutoSaveFileName();
    if (QFile::exists(path))
        QFile::remove(path);
    // The service is told even when there was no file to remove, so its own record of the autosave
    // is reset either way.
    if (FProjectFiles)
        FProjectFiles->autoSaveFileDeleted();
}

// ---- document observer ----

void TEditor::snapshotTaken()
{
    FHost.updateActionStates();
}

void TEditor::drawingEdited()
{
    FText->drawingChanged();
    repaintCanvas();
}

void TEditor::beforeRestore(TRestoreKind kind)
{
    // Text editing ends and the tool is told before the document swaps its state, since both may
    // be working on shapes that the restore replaces. Any kind other than Undo is treated as a
    // redo.
    FText->endTextEditing();
    if (kind == TRestoreKind::Undo)
        FTools.pressed().cancel();
    else
        FTools.pressed().redoing();
}

void TEditor::afterRestore(TRestoreKind)
{
    // Restored shapes may sit elsewhere than the boxes kept for their groups, and the first
    // selection may be gone.
    FSelection->resetGroupBoundaries();
    FSelection->setFirstSelection(-1);
    // The layers are part of what may have changed, so the list is rebuilt before the repaint and
    // the refresh of the action states.
    FLayers->updateLayerList();
    repaintCanvas();
    FHost.updateActionStates();
}

void TEditor::setWaitCursor(bool wait)
{
    FHost.setWaitCursor(wait);
}
