#pragma once

#include "editor/ActionRegistry.h"
#include "editor/settings/AppDataFolders.h"
#include "editor/paint/BackgroundColors.h"
#include "editor/document/Document.h"
#include "editor/EditorControls.h"
#include "editor/settings/KV_Options.h"
#include "editor/KeyRepeatGuard.h"
#include "editor/pallets/PalletList.h"
#include "editor/paint/ShapePaintContext.h"
#include "editor/paint/ShapeStroke.h"
#include "editor/ShiftState.h"
#include "editor/view/ViewBoundary.h"
#include "editor/view/ViewTransform.h"
#include "model/DebugLog.h"
#include "model/MultiLang.h"
#include "model/PrickingIron.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class IEditorHost;
class TCanvas;
class IProjectFiles;
class ILibraryStore;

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
// implements IEditorHost for every effect on the screen and forwards its events here. Large
// areas live in classes of their own that the editor owns: the document with its undo history,
// the view transform, the settings, the palettes, the actions.
class TEditor : private TUndoObserver {
  public:
    explicit TEditor(IEditorHost& host, TEditorEnvironment environment = {});
    ~TEditor() override;
    TEditor(const TEditor&) = delete;
    TEditor& operator=(const TEditor&) = delete;

    // Services of higher subsystems; connect them before FormCreate. Not owned; null for none.
    void setServices(IProjectFiles* projectFiles, ILibraryStore* libraries);

    // ---- life cycle ----
    // Builds the working state, reads the settings, opens the first document.
    void FormCreate();
    // True when the window may close: the drawing is unchanged, or the user saved it or chose
    // not to.
    bool FormCloseQuery();
    // Writes the settings and libraries, then frees the working state. Runs once.
    void FormDestroy();
    bool IsCreated() const { return FDocument != nullptr; }

    // ---- state ----
    TDocument& Document() { return *FDocument; }
    const TDocument& Document() const { return *FDocument; }
    TShapeList& PathList() { return FDocument->PathList(); }
    TViewTransform& View() { return FView; }
    const TViewTransform& View() const { return FView; }
    TKV_Options& Options() { return FOptions; }
    const TKV_Options& Options() const { return FOptions; }
    TEditorControls& Controls() { return FControls; }
    const TEditorControls& Controls() const { return FControls; }
    TActionRegistry& Actions() { return FActions; }
    const TActionRegistry& Actions() const { return FActions; }
    TMultiLang& MultiLang() { return *FMultiLang; }
    const QString& LangID() const { return FLangID; }
    const TAppDataFolders& Folders() const { return FFolders; }
    const QString& RandomStr() const { return FRandomStr; }
    TPalletList& PalletList() { return FPalletList; }
    const TPalletList& PalletList() const { return FPalletList; }
    const TBackgroundColors& BackgroundColors() const { return FBackgroundColors; }
    bool IsBlackBackgroundMode() const { return FIsBlackBackgroundMode; }
    std::vector<std::unique_ptr<TPrickingIronGroup>>& PrickingIronGroups()
    {
        return FPrickingIronGroups;
    }
    TKV_Debug& Debug() { return FDebug; }

    // Pen of new shapes.
    TAlphaColor CurrentColor() const { return FCurrentColor; }
    float CurrentThickness() const { return FCurrentThickness; }
    TStrokeDash CurrentDash() const { return FCurrentDash; }

    // ---- document state ----
    int getNewID() { return FDocument->getNewID(); }
    void setChanged(bool value) { FDocument->setChanged(value); }
    // The caption for a project file (folders stripped), or the program's name alone.
    void updateCaption(const QString& fileName);
    // Records the drawing after a change (one call per user action).
    void takeUndoSnapshot();

    // ---- language ----
    // Makes `code` the language of the program, the settings and new layers, and lets the window
    // translate itself.
    void setLanguage(const QString& code);
    QString translate(const QString& key, const QString& english) const;

    // ---- commands ----
    void actUndoExecute();
    void actRedoExecute();
    void actOpenOptionsExecute();
    void actCloseExecute();
    // "View All": fits the drawing into the canvas.
    void actResetViewExecute();

    // ---- canvas ----
    // The window reports the canvas size whenever it changes.
    void pboxResize(int width, int height);
    int CanvasWidth() const { return FCanvasWidth; }
    int CanvasHeight() const { return FCanvasHeight; }
    // The window's timers; their commands come with the project files, printing and the update
    // check.
    void TimerAutoSaveTimer() {}
    void TimerPrintTimer() {}
    void TimerUpdateCheckTimer() {}

    // ---- line-type palettes ----
    // A press on swatch `index`: with Ctrl its visibility flips; otherwise it becomes the pen
    // of new shapes and, unless the stitching, offset or tracing tool is active, the line type
    // of the selected shapes.
    void pbPalletMouseDown(int index, TShiftState shift);
    void pbPalletDblClick(int index);
    void selectPallet(int index);
    void togglePalletVisible(int index);
    void setAllPalletsVisible(bool visible);
    // Digit keys: '1' to '9' press swatches #1 to #9, '0' #10.
    void selectPalletByKey(QChar key, TShiftState shift);
    void changeOpacityOfSelected(bool up);
    void changeThicknessOfSelected(int delta);
    // The palette editor; after OK or Default the pen is taken again.
    void btnEditPaletteClick();
    // The stroke context of the current painting (screen, preview or printer).
    TShapeStrokeContext shapeStrokeContext() const;

    // ---- display toggles and background ----
    void actShowHideGridExecute();
    void actShowHideTracingsExecute();
    void actShowHideDimensionLinesExecute();
    void actShowHideStitchingSimulatorExecute();
    void actShowHidePrintAreasExecute();
    void actShowHideScaleExecute();
    void actSetGridBackgroundBlackExecute() { setBackgroundMode(true); }
    void actSetGridBackgroundWhiteExecute() { setBackgroundMode(false); }
    void setBackgroundMode(bool dark);
    void sbCloseTutorialPanelClick();
    // The mouse entered the callout of the hidden side bar: the side bar comes back.
    void CalloutPanel1MouseEnter();
    // The mouse moved over the canvas: an unpinned side bar gives way to its callout, a pinned
    // one comes back.
    void updateSideBarOnCanvasMouseMove();
    void sbCloseDemoPanelClick();

    bool ShowGrid() const { return FShowGrid; }
    bool ShowDimensionShapes() const { return FShowDimensionShapes; }
    bool ShowPrintAreas() const { return FShowPrintAreas; }
    bool ShowRuler() const { return FShowRuler; }
    bool RulerFixed() const { return FRulerFixed; }
    TPointF RulerRealSt() const { return FRulerRealSt; }
    bool Show_intersections() const { return FShow_intersections; }
    void setShow_intersections(bool v) { FShow_intersections = v; }
    bool ShowPathDirec() const { return FShowPathDirec; }
    void setShowPathDirec(bool v) { FShowPathDirec = v; }

    // ---- painting ----
    // Paints the whole canvas in the paint cycle; reads the state and changes nothing.
    void pboxPaint(TCanvas& canvas) const;
    // The layers that change only with the drawing, the view and the display settings:
    // background, grid, print areas, shapes and group boxes.
    void paintStaticLayers(TCanvas& canvas) const;
    // Everything drawn over them: intersections, snap marks, previews, overlays, scale bar.
    void paintOverlays(TCanvas& canvas) const;
    // Grows with every change that the static layers show; the canvas widget keeps its cached
    // image of them while this stays the same.
    quint64 StaticRevision() const { return FStaticRevision; }
    // Asks for a repaint of everything.
    void repaintCanvas();
    // Asks for a repaint of the overlays only (the mouse moved).
    void repaintOverlays();
    // The grid tick in mm: the first of 0.1, 0.5, 1, 5 and 10 that is at least 10 pixels long
    // on the canvas, 10 when none is. Kept from the last view the grid was shown in.
    float GridTick() const { return FGridTick; }
    static float gridTickForScale(float scale);

    // ---- mouse state read by painting (set by the mouse handlers) ----
    TPointF LastMousePos() const { return FLastMousePos; }
    void setLastMousePos(const TPointF& p) { FLastMousePos = p; }
    TShiftState LastShiftState() const { return FLastShiftState; }
    void setLastShiftState(TShiftState s) { FLastShiftState = s; }
    bool StickyExists() const { return FStickyExists; }
    TPointF StickyPoint() const { return FStickyPoint; }
    void setStickyPoint(bool exists, const TPointF& p)
    {
        FStickyExists = exists;
        FStickyPoint = p;
    }
    std::vector<TPointF>& SnapPoints() { return FSnapPoints; }
    std::vector<TPointF>& ClickedPoints() { return Clicked_Points; }
    int ActiveLayer() const { return FActiveLayer; }
    void setActiveLayer(int layerId) { FActiveLayer = layerId; }
    bool IsPrinting() const { return FIsPrinting; }
    bool IsPrintPreviewing() const { return FIsPrintPreviewing; }

    // ---- helpers shared by several commands ----
    bool isRepeatedTooSoon(const QString& name, qint64 ms)
    {
        return FKeyRepeatGuard.isRepeatedTooSoon(name, ms);
    }
    // Asks whether the changed drawing may be discarded; saves it on Yes.
    bool confirmSaveProject();
    // This run's autosave file: "autosave_<FRandomStr>.tmp" in the data folder.
    QString getAutoSaveFileName() const;
    void deleteAutoSaveFile();

  private:
    void registerActions();
    void takePenFromSelectedPallet();
    void takePen(const TDrawPen& pen);
    void writeSettings();
    // Painting steps.
    void drawGrid(TCanvas& canvas) const;
    void drawIntersections(TCanvas& canvas) const;
    void drawSnapMarks(TCanvas& canvas) const;
    void drawModeOverlays(TCanvas& canvas) const;
    void drawCursorMarker(TCanvas& canvas) const;
    void drawScaleBar(TCanvas& canvas) const;
    void drawGroupBoxes(TCanvas& canvas) const;
    TShapePaintContext shapePaintContext() const;
    void drawLabel(TCanvas& canvas, const QPointF& p, const QString& text, bool centred,
                   int fontSize, double opacity) const;
    void drawCanvasCircle(TCanvas& canvas, const TPointF& center, float radius, bool filled,
                          double opacity) const;
    bool isDrawingToolPressed() const;

    // TUndoObserver
    void snapshotTaken() override;
    void beforeRestore(TRestoreKind kind) override;
    void afterRestore(TRestoreKind kind) override;
    void setWaitCursor(bool wait) override;

    IEditorHost& FHost;
    TEditorEnvironment FEnvironment;
    IProjectFiles* FProjectFiles = nullptr;
    ILibraryStore* FLibraries = nullptr;
    bool FDestroyed = false;

    TKeyRepeatGuard FKeyRepeatGuard;
    std::unique_ptr<TMultiLang> FMultiLang;
    QString FLangID;
    QString FRandomStr;
    TKV_Options FOptions;
    TAppDataFolders FFolders;
    TEditorControls FControls;
    TActionRegistry FActions;
    TKV_Debug FDebug{QStringLiteral("tandrel_debug.txt")};
    TViewTransform FView;
    TPalletList FPalletList;
    bool FIsBlackBackgroundMode = true;
    TBackgroundColors FBackgroundColors;
    TAlphaColor FCurrentColor = 0;
    float FCurrentThickness = 1.0f;
    TStrokeDash FCurrentDash = TStrokeDash::Solid;
    std::vector<std::unique_ptr<TPrickingIronGroup>> FPrickingIronGroups;
    // The drawing, its intersections and the undo history; made at the end of start-up.
    std::unique_ptr<TDocument> FDocument;
    // The clicked points of the drawing tool in use.
    std::vector<TPointF> Clicked_Points;
    int FCanvasWidth = 0;
    int FCanvasHeight = 0;

    // Display state.
    bool FShowGrid = true;
    bool FShowDimensionShapes = true;
    bool FShowPrintAreas = true;
    bool FIsPrintAreaAvailable = false;
    bool FShowRuler = false;
    bool FRulerFixed = false;
    TPointF FRulerRealSt;
    bool FShow_intersections = false;
    bool FShowPathDirec = false;
    bool FIsPrinting = false;
    bool FIsPrintPreviewing = false;
    float FPrintLineFactor = 1.0f;
    float FGridTick = 1.0f;
    quint64 FStaticRevision = 0;
    // Layers and modes whose warnings the canvas shows.
    int FActiveLayer = 0;
    bool FIgnoreLayer = false;
    bool FIsLayerMoveMode = false;
    bool FSelectNextStitchingHoleMode = false;
    bool FInLineSymmetryMode = false;
    // Mouse state.
    TPointF FFirstMousePos;
    TPointF FLastMousePos;
    TShiftState FLastShiftState;
    bool FIsRangeSelecting = false;
    bool FIsShapeDragging = false;
    bool FIsEdgeDragging = false;
    bool FIsRotationCenterSpecified = false;
    TPointF FRotationCenter;
    bool FStickyExists = false;
    TPointF FStickyPoint;
    std::vector<TPointF> FSnapPoints;
    // Boxes of groups, kept until their shapes change.
    mutable TGroupBoundaryCache FGroupBoundary;
};
