#pragma once

#include "editor/ActionRegistry.h"
#include "editor/DialogPorts.h"
#include "editor/EditorControls.h"
#include "editor/KeyRepeatGuard.h"
#include "editor/MenuRegistry.h"
#include "editor/ShiftState.h"
#include "editor/TimerRegistry.h"
#include "editor/ToolRegistry.h"
#include "editor/document/Document.h"
#include "editor/document/RecalcIntersectionsCommand.h"
#include "editor/keys/KeyRules.h"
#include "editor/language/Language.h"
#include "editor/layers/LayerCommands.h"
#include "editor/layers/LayerModes.h"
#include "editor/mandala/Mandala.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/Selection.h"
#include "editor/settings/AppDataFolders.h"
#include "editor/settings/KV_Options.h"
#include "editor/snapping/SnapState.h"
#include "editor/snapping/Snapping.h"
#include "editor/status/NumberBoxEdits.h"
#include "editor/status/StatusInfo.h"
#include "editor/text/TextEditing.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/PanelVisibility.h"
#include "editor/view/ViewTransform.h"
#include "model/log/DebugLog.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class IEditorHost;
class IProjectFiles;
class ILibraryStore;
class TCanvas;

// What the program hands the editor at start: where the per-user folder lies, the command line,
// and the system facts start-up asks for. Tests point them at temporary folders and fixed values.
struct TEditorEnvironment {
    // The user's data folder, in which "tandrel_app" is made; empty: the platform's.
    QString dataLocation;
    // Command-line arguments after the program name.
    QStringList arguments;
    // Empty: the system's user-interface language.
    QString systemLangID;
    // The installed font families; empty: the font database's.
    std::function<QStringList()> installedFonts;
    // Fills the lookup with the built-in phrases; empty: none.
    TMultiLang::TBuiltInLoader builtInPhrases;
};

// The main window's working state and logic, without widgets. The Qt window (TfrmTandrel)
// implements IEditorHost for every effect on the screen and forwards its events here. Each area
// is a class of its own that the editor owns; the editor builds them in order at start, saves
// them at the end, and forwards the window's entry points to them. Subsystems above the editor
// reach it through the areas' registries (actions, menus, tools, mouse, painting, dialogs).
class TEditor : private TDocumentObserver {
  public:
    explicit TEditor(IEditorHost& host, TEditorEnvironment environment = {});
    ~TEditor() override;
    TEditor(const TEditor&) = delete;
    TEditor& operator=(const TEditor&) = delete;

    // Services of higher subsystems; connect them before FormCreate. Not owned; null for none.
    void setServices(IProjectFiles* projectFiles, ILibraryStore* libraries);
    // One service alone, leaving the other as it is.
    void setProjectFiles(IProjectFiles* projectFiles) { FProjectFiles = projectFiles; }
    void setLibraryStore(ILibraryStore* libraries) { FLibraries = libraries; }

    // ---- life cycle ----
    // Builds the working state, reads the settings, opens the first document.
    void FormCreate();
    // True when the window may close: the drawing is unchanged, or the user saved it or chose
    // not to.
    bool FormCloseQuery();
    // Writes the settings and libraries, then frees the working state. Runs once.
    void FormDestroy();
    bool IsCreated() const { return FDocument != nullptr; }

    // ---- the areas ----
    IEditorHost& Host() const { return FHost; }
    // The drawing, its intersections and undo; made at the end of start-up.
    TDocument& Document() { return *FDocument; }
    const TDocument& Document() const { return *FDocument; }
    const TShapeList& PathList() const { return FDocument->PathList(); }
    TViewTransform& View() { return FView; }
    const TViewTransform& View() const { return FView; }
    TDisplayToggles& Display() { return FDisplay; }
    const TDisplayToggles& Display() const { return FDisplay; }
    TPanelVisibility& Panels() { return FPanels; }
    TPallets& Pallets() { return FPallets; }
    const TPallets& Pallets() const { return FPallets; }
    TPalletList& PalletList() { return FPallets.list(); }
    const TPalletList& PalletList() const { return FPallets.list(); }
    TLayerModes& Layers() { return FLayers; }
    const TLayerModes& Layers() const { return FLayers; }
    TSelection& Selection() { return FSelection; }
    const TSelection& Selection() const { return FSelection; }
    TSnapState& Snap() { return FSnap; }
    const TSnapState& Snap() const { return FSnap; }
    TSnapping& Snapping() { return FSnapping; }
    const TSnapping& Snapping() const { return FSnapping; }
    TToolRegistry& Tools() { return FTools; }
    const TToolRegistry& Tools() const { return FTools; }
    TMouseDispatcher& Mouse() { return FMouse; }
    const TMouseDispatcher& Mouse() const { return FMouse; }
    TCanvasPainter& Painter() { return FPainter; }
    const TCanvasPainter& Painter() const { return FPainter; }
    TActionRegistry& Actions() { return FActions; }
    const TActionRegistry& Actions() const { return FActions; }
    TMenuRegistry& Menus() { return FMenus; }
    const TMenuRegistry& Menus() const { return FMenus; }
    TTimerRegistry& Timers() { return FTimers; }
    const TTimerRegistry& Timers() const { return FTimers; }
    TDialogPorts& Dialogs() { return FDialogs; }
    TKV_Options& Options() { return FOptions; }
    const TKV_Options& Options() const { return FOptions; }
    TEditorControls& Controls() { return FControls; }
    const TEditorControls& Controls() const { return FControls; }
    TKeyRules& Keys() { return FKeys; }
    TTextEditing& Text() { return FText; }
    const TTextEditing& Text() const { return FText; }
    TLanguage& Language() { return FLanguage; }
    const QString& LangID() const { return FLanguage.LangID(); }
    const TAppDataFolders& Folders() const { return FFolders; }
    TKV_Debug& Debug() { return FDebug; }
    TStatusInfo& Status() { return FStatus; }
    const TStatusInfo& Status() const { return FStatus; }
    TMandala& Mandala() { return FMandala; }
    const TMandala& Mandala() const { return FMandala; }

    // ---- document state ----
    int getNewID() { return FDocument->getNewID(); }
    void setChanged(bool value) { FDocument->setChanged(value); }
    // The caption for a project file (folders stripped), or the program's name alone.
    void updateCaption(const QString& fileName);

    // ---- language ----
    // Makes `code` the language of the program, the settings and new layers, then tells the
    // language's listeners once (TLanguage::addListener), so that captions follow it.
    void setLanguage(const QString& code);
    QString translate(const QString& key, const QString& english) const
    {
        return FLanguage.translate(key, english);
    }

    // ---- commands ----
    void actUndoExecute() { FDocument->undo(); }
    void actRedoExecute() { FDocument->redo(); }
    void actOpenOptionsExecute();
    void actCloseExecute();
    void btnRecalcIntersectionsClick() { recalcIntersectionsCommand(*this); }
    // "View All": fits the drawing into the canvas.
    void actResetViewExecute();
    // A tool button was pressed.
    void sbToolsClick(const QString& toolName) { FTools.press(toolName); }

    // ---- canvas ----
    // The window reports the canvas size whenever it changes.
    void pboxResize(int width, int height);
    int CanvasWidth() const { return FCanvasWidth; }
    int CanvasHeight() const { return FCanvasHeight; }
    void pboxPaint(TCanvas& canvas) const { FPainter.pboxPaint(canvas); }
    void paintStaticLayers(TCanvas& canvas) const { FPainter.paintStaticLayers(canvas); }
    void paintOverlays(TCanvas& canvas) const { FPainter.paintOverlays(canvas); }
    quint64 StaticRevision() const { return FPainter.StaticRevision(); }
    // Asks for a repaint of everything / of the overlays only.
    void repaintCanvas() { FPainter.repaintCanvas(); }
    void repaintOverlays() { FPainter.repaintOverlays(); }
    void pboxMouseDown(TMouseButton button, TShiftState shift, float x, float y)
    {
        FMouse.pboxMouseDown(button, shift, x, y);
    }
    // Also shows the position in the status line.
    void pboxMouseMove(TShiftState shift, float x, float y);
    void pboxMouseUp(TMouseButton button, TShiftState shift, float x, float y)
    {
        FMouse.pboxMouseUp(button, shift, x, y);
    }
    void pboxDblClick() { FMouse.pboxDblClick(); }
    void pboxMouseWheel(TShiftState shift, int wheelDelta)
    {
        FMouse.pboxMouseWheel(shift, wheelDelta);
        FStatus.updateStatusLine(FMouse.LastMousePos().x, FMouse.LastMousePos().y);
    }
    // Keys that Qt's shortcuts and the focused control left alone (Qt key codes). True when a
    // rule applied.
    bool FormKeyDown(int key, QChar keyChar, TShiftState shift)
    {
        return FKeys.FormKeyDown(key, keyChar, shift);
    }
    void FormKeyUp(int key, QChar keyChar, TShiftState shift)
    {
        FKeys.FormKeyUp(key, keyChar, shift);
    }
    // The autosave timer's run (the timer "TimerAutoSave"): the project files save when due.
    void TimerAutoSaveTimer();

    // ---- line-type palettes ----
    void pbPalletMouseDown(int index, TShiftState shift)
    {
        FPallets.pbPalletMouseDown(index, shift);
    }
    void pbPalletDblClick(int index) { FPallets.pbPalletDblClick(index); }
    void btnEditPaletteClick() { FPallets.btnEditPaletteClick(); }

    // ---- display toggles, background and the panels around the canvas ----
    void actShowHideGridExecute() { FDisplay.actShowHideGridExecute(); }
    void actShowHideTracingsExecute() { FDisplay.actShowHideTracingsExecute(); }
    void actShowHideDimensionLinesExecute() { FDisplay.actShowHideDimensionLinesExecute(); }
    void actShowHideStitchingSimulatorExecute() { FDisplay.actShowHideStitchingSimulatorExecute(); }
    void actShowHidePrintAreasExecute() { FDisplay.actShowHidePrintAreasExecute(); }
    void actShowHideScaleExecute() { FDisplay.actShowHideScaleExecute(); }
    void actSetGridBackgroundBlackExecute() { FDisplay.setBackgroundMode(true); }
    void actSetGridBackgroundWhiteExecute() { FDisplay.setBackgroundMode(false); }
    void sbCloseTutorialPanelClick() { FPanels.sbCloseTutorialPanelClick(); }
    void sbCloseDemoPanelClick() { FPanels.sbCloseDemoPanelClick(); }
    void CalloutPanel1MouseEnter() { FPanels.CalloutPanel1MouseEnter(); }

    // ---- helpers shared by several commands ----
    bool isRepeatedTooSoon(const QString& name, qint64 ms)
    {
        return FKeyRepeatGuard.isRepeatedTooSoon(name, ms);
    }
    // Asks whether the changed drawing may be discarded; saves it on Yes.
    bool confirmSaveProject();
    // The installed font families as the font combo offers them.
    QStringList installedFontFamilies() const;
    // This run's autosave file: "autosave_<FRandomStr>.tmp" in the data folder.
    QString getAutoSaveFileName() const;
    void deleteAutoSaveFile();

    // ---- layers (the commands run as actions "actLayer_...") ----
    // The layer panel shows the drawing's layers again; the active layer stays when it is there.
    void updateLayerList() { FLayers.updateLayerList(); }
    void lbLayersChange(int index) { TLayerCommands(*this).lbLayersChange(index); }
    void lbLayersChangeCheck(int index, bool checked)
    {
        TLayerCommands(*this).lbLayersChangeCheck(index, checked);
    }
    void lbLayersDblClick(int index) { TLayerCommands(*this).lbLayersDblClick(index); }
    void chkHighlightActiveLayerClick() { TLayerCommands(*this).chkHighlightActiveLayerClick(); }

    // ---- status line, shape info and number boxes ----
    // The information labels follow the selection; the window runs it with every refresh of
    // the action states.
    void updateActionStates()
    {
        if (FDocument)
            FStatus.updateSelectionLabels();
    }
    // Enter in a number box of the tools' panels (see ::nbLineLengthKeyDown).
    std::optional<double> nbLineLengthKeyDown(const QString& boxName, const QString& text)
    {
        return ::nbLineLengthKeyDown(*this, boxName, text);
    }
    // A number box of the tools' panels lost the focus (see ::commitNumberBox).
    std::optional<double> commitNumberBox(const QString& boxName, const QString& text)
    {
        return ::commitNumberBox(*this, boxName, text);
    }

  private:
    void registerActions();
    void registerMenus();
    void connectAreas();
    void writeSettings();

    // TDocumentObserver
    void snapshotTaken() override;
    void drawingEdited() override;
    void beforeRestore(TRestoreKind kind) override;
    void afterRestore(TRestoreKind kind) override;
    void setWaitCursor(bool wait) override;

    IEditorHost& FHost;
    TEditorEnvironment FEnvironment;
    IProjectFiles* FProjectFiles = nullptr;
    ILibraryStore* FLibraries = nullptr;
    bool FDestroyed = false;

    TKeyRepeatGuard FKeyRepeatGuard;
    TLanguage FLanguage;
    QString FRandomStr;
    TKV_Options FOptions;
    TAppDataFolders FFolders;
    TEditorControls FControls;
    TActionRegistry FActions;
    TMenuRegistry FMenus;
    TTimerRegistry FTimers;
    TDialogPorts FDialogs;
    TKV_Debug FDebug{QStringLiteral("tandrel_debug.txt")};
    TViewTransform FView;
    TDisplayToggles FDisplay{*this};
    TPanelVisibility FPanels{*this};
    TPallets FPallets{*this};
    TLayerModes FLayers{*this};
    TSelection FSelection{*this};
    TSnapState FSnap;
    TSnapping FSnapping{*this};
    TToolRegistry FTools;
    TMouseDispatcher FMouse{*this};
    TCanvasPainter FPainter{*this};
    TStatusInfo FStatus{*this};
    TTextEditing FText{*this};
    TKeyRules FKeys{*this};
    TMandala FMandala{*this};
    int FCanvasWidth = 0;
    int FCanvasHeight = 0;
    // Made at the end of start-up.
    std::unique_ptr<TDocument> FDocument;
};
