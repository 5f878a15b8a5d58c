#pragma once

#include "editor/ActionRegistry.h"
#include "editor/DialogPorts.h"
#include "editor/KeyRepeatGuard.h"
#include "editor/MenuRegistry.h"
#include "editor/ShiftState.h"
#include "editor/TimerRegistry.h"
#include "editor/ToolRegistry.h"
#include "editor/document/DocumentObserver.h"
#include "editor/mouse/MouseEvent.h"
#include "model/language/MultiLang.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class IEditorHost;
class IProjectFiles;
class ILibraryStore;
class TCanvas;
class TShapeList;
// The areas the editor owns; each file that works with an area includes its header.
struct TAppDataFolders;
class TCanvasPainter;
class TDisplayToggles;
class TDocument;
class TKV_Debug;
struct TKV_Options;
class TKeyRules;
class TLanguage;
class TLayerModes;
class TMandala;
class TMouseDispatcher;
class TPalletList;
class TPallets;
class TPanelVisibility;
class TSelection;
class TSnapState;
class TSnapping;
class TStatusInfo;
class TTextEditing;
class TViewTransform;
struct TEditorControls;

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
    const TShapeList& PathList() const;
    TViewTransform& View() { return *FView; }
    const TViewTransform& View() const { return *FView; }
    TDisplayToggles& Display() { return *FDisplay; }
    const TDisplayToggles& Display() const { return *FDisplay; }
    TPanelVisibility& Panels() { return *FPanels; }
    TPallets& Pallets() { return *FPallets; }
    const TPallets& Pallets() const { return *FPallets; }
    TPalletList& PalletList();
    const TPalletList& PalletList() const;
    TLayerModes& Layers() { return *FLayers; }
    const TLayerModes& Layers() const { return *FLayers; }
    TSelection& Selection() { return *FSelection; }
    const TSelection& Selection() const { return *FSelection; }
    TSnapState& Snap() { return *FSnap; }
    const TSnapState& Snap() const { return *FSnap; }
    TSnapping& Snapping() { return *FSnapping; }
    const TSnapping& Snapping() const { return *FSnapping; }
    TToolRegistry& Tools() { return FTools; }
    const TToolRegistry& Tools() const { return FTools; }
    TMouseDispatcher& Mouse() { return *FMouse; }
    const TMouseDispatcher& Mouse() const { return *FMouse; }
    TCanvasPainter& Painter() { return *FPainter; }
    const TCanvasPainter& Painter() const { return *FPainter; }
    TActionRegistry& Actions() { return FActions; }
    const TActionRegistry& Actions() const { return FActions; }
    TMenuRegistry& Menus() { return FMenus; }
    const TMenuRegistry& Menus() const { return FMenus; }
    TTimerRegistry& Timers() { return FTimers; }
    const TTimerRegistry& Timers() const { return FTimers; }
    TDialogPorts& Dialogs() { return FDialogs; }
    TKV_Options& Options() { return *FOptions; }
    const TKV_Options& Options() const { return *FOptions; }
    TEditorControls& Controls() { return *FControls; }
    const TEditorControls& Controls() const { return *FControls; }
    TKeyRules& Keys() { return *FKeys; }
    TTextEditing& Text() { return *FText; }
    const TTextEditing& Text() const { return *FText; }
    TLanguage& Language() { return *FLanguage; }
    const QString& LangID() const;
    const TAppDataFolders& Folders() const { return *FFolders; }
    TKV_Debug& Debug() { return *FDebug; }
    TStatusInfo& Status() { return *FStatus; }
    const TStatusInfo& Status() const { return *FStatus; }
    TMandala& Mandala() { return *FMandala; }
    const TMandala& Mandala() const { return *FMandala; }

    // ---- document state ----
    int getNewID();
    void setChanged(bool value);
    // The caption for a project file (folders stripped), or the program's name alone.
    void updateCaption(const QString& fileName);

    // ---- language ----
    // Makes `code` the language of the program, the settings and new layers, then tells the
    // language's listeners once (TLanguage::addListener), so that captions follow it.
    void setLanguage(const QString& code);
    // The phrase of `key` in the current language; `english` when there is none.
    QString translate(const QString& key, const QString& english) const;

    // ---- commands ----
    void actUndoExecute();
    void actRedoExecute();
    void actOpenOptionsExecute();
    void actCloseExecute();
    void btnRecalcIntersectionsClick();
    // "View All": fits the drawing into the canvas.
    void actResetViewExecute();
    // A tool button was pressed.
    void sbToolsClick(const QString& toolName) { FTools.press(toolName); }

    // ---- canvas ----
    // The window reports the canvas size whenever it changes, once the canvas is shown.
    void pboxResize(int width, int height);
    int CanvasWidth() const { return FCanvasWidth; }
    int CanvasHeight() const { return FCanvasHeight; }
    void pboxPaint(TCanvas& canvas) const;
    void paintStaticLayers(TCanvas& canvas) const;
    void paintOverlays(TCanvas& canvas) const;
    quint64 StaticRevision() const;
    // Asks for a repaint of everything / of the overlays only.
    void repaintCanvas();
    void repaintOverlays();
    void pboxMouseDown(TMouseButton button, TShiftState shift, float x, float y);
    // Also shows the position in the status line.
    void pboxMouseMove(TShiftState shift, float x, float y);
    void pboxMouseUp(TMouseButton button, TShiftState shift, float x, float y);
    void pboxDblClick();
    void pboxMouseWheel(TShiftState shift, int wheelDelta);
    // Keys that Qt's shortcuts and the focused control left alone (Qt key codes). True when a
    // rule applied.
    bool FormKeyDown(int key, QChar keyChar, TShiftState shift);
    void FormKeyUp(int key, QChar keyChar, TShiftState shift);
    // The autosave timer's run (the timer "TimerAutoSave"): the project files save when due.
    void TimerAutoSaveTimer();

    // ---- line-type palettes ----
    void pbPalletMouseDown(int index, TShiftState shift);
    void pbPalletDblClick(int index);
    void btnEditPaletteClick();

    // ---- display toggles, background and the panels around the canvas ----
    void actShowHideGridExecute();
    void actShowHideTracingsExecute();
    void actShowHideDimensionLinesExecute();
    void actShowHideStitchingSimulatorExecute();
    void actShowHidePrintAreasExecute();
    void actShowHideScaleExecute();
    void actSetGridBackgroundBlackExecute();
    void actSetGridBackgroundWhiteExecute();
    void sbCloseTutorialPanelClick();
    void sbCloseDemoPanelClick();
    void CalloutPanel1MouseEnter();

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
    void updateLayerList();
    void lbLayersChange(int index);
    void lbLayersChangeCheck(int index, bool checked);
    void lbLayersDblClick(int index);
    void chkHighlightActiveLayerClick();

    // ---- status line, shape info and number boxes ----
    // The information labels follow the selection; the window runs it with every refresh of
    // the action states.
    void updateActionStates();
    // Enter in a number box of the tools' panels (see ::nbLineLengthKeyDown).
    std::optional<double> nbLineLengthKeyDown(const QString& boxName, const QString& text);
    // A number box of the tools' panels lost the focus (see ::commitNumberBox).
    std::optional<double> commitNumberBox(const QString& boxName, const QString& text);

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
    std::unique_ptr<TLanguage> FLanguage;
    QString FRandomStr;
    std::unique_ptr<TKV_Options> FOptions;
    std::unique_ptr<TAppDataFolders> FFolders;
    std::unique_ptr<TEditorControls> FControls;
    TActionRegistry FActions;
    TMenuRegistry FMenus;
    TTimerRegistry FTimers;
    TDialogPorts FDialogs;
    std::unique_ptr<TKV_Debug> FDebug;
    std::unique_ptr<TViewTransform> FView;
    // The areas below are built in this order, each with the editor it serves.
    std::unique_ptr<TDisplayToggles> FDisplay;
    std::unique_ptr<TPanelVisibility> FPanels;
    std::unique_ptr<TPallets> FPallets;
    std::unique_ptr<TLayerModes> FLayers;
    std::unique_ptr<TSelection> FSelection;
    std::unique_ptr<TSnapState> FSnap;
    std::unique_ptr<TSnapping> FSnapping;
    TToolRegistry FTools;
    std::unique_ptr<TMouseDispatcher> FMouse;
    std::unique_ptr<TCanvasPainter> FPainter;
    std::unique_ptr<TStatusInfo> FStatus;
    std::unique_ptr<TTextEditing> FText;
    std::unique_ptr<TKeyRules> FKeys;
    std::unique_ptr<TMandala> FMandala;
    int FCanvasWidth = 0;
    int FCanvasHeight = 0;
    // View All was asked for before the canvas had a size (a project opened during start-up);
    // it runs when the canvas gets one.
    bool FViewAllPending = false;
    // Made at the end of start-up.
    std::unique_ptr<TDocument> FDocument;
};
