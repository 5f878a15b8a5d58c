#pragma once

#include "editor/ActionRegistry.h"
#include "editor/AppDataFolders.h"
#include "editor/Document.h"
#include "editor/EditorControls.h"
#include "editor/KV_Options.h"
#include "editor/KeyRepeatGuard.h"
#include "editor/ViewTransform.h"
#include "model/DebugLog.h"
#include "model/DrawPallet.h"
#include "model/MultiLang.h"
#include "model/PrickingIron.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class IEditorHost;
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
    std::vector<TDrawPallet>& PalletList() { return FPalletList; }
    const std::vector<TDrawPallet>& PalletList() const { return FPalletList; }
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
    void writeSettings();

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
    std::vector<TDrawPallet> FPalletList;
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
};
