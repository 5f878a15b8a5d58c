#include "editor/Editor.h"

#include "editor/EditorHost.h"
#include "editor/EditorServices.h"
#include "editor/controlpoints/ControlPointsHookup.h"
#include "editor/document/DocumentEdit.h"
#include "editor/dragging/Dragging.h"
#include "editor/layers/LayerActions.h"
#include "editor/mandala/MandalaHookup.h"
#include "editor/mouse/RightClickMenu.h"
#include "editor/mouse/ViewGestures.h"
#include "editor/ruler/RulerHookup.h"
#include "editor/settings/OptionsDialogPort.h"
#include "editor/text/TextHookup.h"
#include "editor/tools/DrawingTools.h"
#include "editor/tools/SelectTool.h"
#include "editor/tools/ToolSwitch.h"

#include <QDir>
#include <QFile>

namespace {

// The autosave timer looks once a second whether a save is due.
constexpr int kAutoSaveIntervalMs = 1000;

} // namespace

TEditor::TEditor(IEditorHost& host, TEditorEnvironment environment)
    : FHost(host), FEnvironment(std::move(environment))
{
    registerActions();
    registerMenus();
    connectAreas();
}

TEditor::~TEditor()
{
    if (FDocument)
        FDocument->setObserver(nullptr);
}

void TEditor::connectAreas()
{
    FTools.add(std::make_unique<TSelectTool>());
    addDrawingTools(*this);
    FTools.setSwitchListener([this](ITool& pressed) { applyToolSwitch(*this, pressed); });
    addViewGestures(*this);
    FPallets.addBanner(FPainter);
    FLayers.addBanners(FPainter);
    connectSnapping(*this);
    connectDragging(*this);
    addRightClickMenu(*this);
    connectSelection(*this);
    FSelection.Clipboard().setPasteDragStarter([this] { beginPasteDrag(*this); });
    connectLayers(*this);
    connectStatus(*this);
    connectText(*this);
    connectControlPoints(*this);
    connectRuler(*this);
    connectMandala(*this);
    TTimerEntry autoSave;
    autoSave.name = QStringLiteral("TimerAutoSave");
    autoSave.intervalMs = kAutoSaveIntervalMs;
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
    FOptions.FLangID = code;
    if (FDocument)
        TDocumentEdit(*FDocument).setLangID(code);
    FLanguage.setLangID(code);
}

void TEditor::actOpenOptionsExecute()
{
    // On OK the dialog has written its values into the settings and the controls.
    IOptionsDialog* dialog = FDialogs.find<IOptionsDialog>();
    if (dialog && dialog->editOptions(FOptions, FControls))
        FHost.refreshControls();
}

void TEditor::actResetViewExecute()
{
    FView.viewAll(FDocument->PathList(), float(FCanvasWidth), float(FCanvasHeight));
    FStatus.updateStatusLine(FMouse.LastMousePos().x, FMouse.LastMousePos().y);
    repaintCanvas();
    FHost.updateActionStates();
}

void TEditor::pboxResize(int width, int height)
{
    FCanvasWidth = width;
    FCanvasHeight = height;
}

void TEditor::pboxMouseMove(TShiftState shift, float x, float y)
{
    FPanels.updateSideBarOnCanvasMouseMove();
    FMouse.pboxMouseMove(shift, x, y);
    FStatus.updateStatusLine(x, y);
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

// ---- document observer ----

void TEditor::snapshotTaken()
{
    FHost.updateActionStates();
}

void TEditor::drawingEdited()
{
    FText.drawingChanged();
    repaintCanvas();
}

void TEditor::beforeRestore(TRestoreKind kind)
{
    FText.endTextEditing();
    if (kind == TRestoreKind::Undo)
        FTools.pressed().cancel();
}

void TEditor::afterRestore(TRestoreKind)
{
    // Restored shapes may sit elsewhere than the boxes kept for their groups, and the first
    // selection may be gone.
    FSelection.resetGroupBoundaries();
    FSelection.setFirstSelection(-1);
    FLayers.updateLayerList();
    repaintCanvas();
    FHost.updateActionStates();
}

void TEditor::setWaitCursor(bool wait)
{
    FHost.setWaitCursor(wait);
}
