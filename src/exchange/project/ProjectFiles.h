#pragma once

#include "editor/EditorServices.h"
#include "exchange/project/AutoSaveClock.h"
#include "exchange/project/AutoSaveFiles.h"
#include "exchange/project/BackgroundSaves.h"
#include "exchange/project/ProjectLoader.h"
#include "exchange/project/ProjectWriter.h"

#include <QString>
#include <functional>

class TEditor;
class TPrickingIronLibrary;

// The open project as a file: saving and loading it, the project commands (New, Open, Save, Save
// As, Clear all), the project named on the command line, the autosave and the recovery of a
// leftover autosave file. It keeps the tracing backdrops that the file holds with the drawing.
//
// Saving is atomic: a failed save leaves the old file, says why, and never reports "Saved".
// Saves are written on a worker thread from a snapshot of the drawing taken when the save starts,
// one after another: the Save and Save As commands and the autosave return at once and report
// when the file is written, while the user goes on drawing; the save that the close question
// asks for, and everything that replaces the drawing, waits for them.
// The autosave writes this run's own autosave file ("autosave_<n>.tmp" in the data folder, held by
// a lock while the run lives), or the project's own file when the settings ask for it and the
// project has a name. It saves once the drawing has been left alone for 3 seconds, never while a
// dialog or a long operation runs, and after a failure (told once in the status line) only after
// the next change. A leftover autosave file that recovery brings back stays on disk until the
// drawing has been written again.
class TProjectFiles : public IProjectFiles {
  public:
    // The library may be null: holes then keep no iron.
    TProjectFiles(TEditor& editor, TPrickingIronLibrary* irons);
    ~TProjectFiles() override;
    TProjectFiles(const TProjectFiles&) = delete;
    TProjectFiles& operator=(const TProjectFiles&) = delete;

    // IProjectFiles
    bool loadFileFromCommandLine(const QStringList& arguments) override;
    bool recoverAutoSaveFile() override;
    // Waits until the file is written.
    bool saveProject() override;
    // Shows the wait cursor while it waits.
    void waitForSaves() override;
    // Runs the demo opener (see setDemoProjectOpener); nothing without one.
    void openDemoProject() override
    {
        if (FOpenDemoProject)
            FOpenDemoProject();
    }
    void autoSaveTimer() override;
    // The file that recovery brought back goes with this run's autosave file.
    void autoSaveFileDeleted() override { dropRecoveredFile(); }

    // Waits for the saves started before it.
    TLoadOutcome loadProject(const QString& path);
    // Asks for a path and waits until the file is written; false when cancelled or not saved.
    bool saveProjectAs();
    TBackdropList& Backdrops() { return FBackdrops; }
    // The tracing images' part in loading: reading the image files that records only name, and
    // being told after New and every load that the list was replaced.
    void setBackdropHooks(TProjectLoader::TBackdropFileReader reader,
                          std::function<void()> replaced)
    {
        FLoader.setBackdropFileReader(std::move(reader));
        FBackdropsReplaced = std::move(replaced);
    }
    // Called after New and after every load: what belonged to the drawing before (the print
    // pages shown on the canvas) goes.
    void setDrawingReplacedListener(std::function<void()> listener)
    {
        FDrawingReplaced = std::move(listener);
    }

    // The command that opens the demo project, from the subsystem that carries the demo files.
    void setDemoProjectOpener(std::function<void()> opener)
    {
        FOpenDemoProject = std::move(opener);
    }

    // ---- commands ----
    void actNewProjectExecute();
    void actLoadProjectExecute();
    void actSaveProjectExecute();
    void actSaveProjectAsExecute();
    void btnClearAllClick();

  private:
    // Starts writing the drawing as it is now to the project's file `path`; `finished` runs when
    // it is written or has failed (told in a message). Until then the drawing counts as
    // unchanged unless it changes again or the save fails.
    void startProjectSave(const QString& path, std::function<void(bool saved)> finished);
    // Asks for the path of Save As, empty when cancelled.
    QString askSaveAsPath();
    // Starts Save As to `path`: the project takes the name, and gives it back when the file
    // could not be written.
    void startSaveAs(const QString& path, std::function<void(bool saved)> finished);
    // Starts writing the drawing and the backdrops as they are now to the path; nothing else
    // changes. `report` gets the outcome and the monotonic time at which the drawing was taken.
    void startWrite(const QString& path,
                    std::function<void(const TSaveOutcome&, qint64 takenAtMs)> report);
    void autoSave();
    // Deletes the file that recovery brought back, once the drawing is elsewhere on disk.
    void dropRecoveredFile();

    TEditor& FEditor;
    TBackdropList FBackdrops;
    TProjectLoader FLoader;
    TAutoSaveClock FAutoSaveClock;
    TAutoSaveLock FAutoSaveLock;
    // A command of this object runs (its dialogs open nested event loops).
    bool FWorking = false;
    std::function<void()> FDrawingReplaced;
    std::function<void()> FBackdropsReplaced;
    std::function<void()> FOpenDemoProject;
    // The leftover autosave file that recovery loaded: until this run has written the drawing
    // (or the user gives it up) it is the only copy on disk, so it is kept, also through a crash.
    QString FRecoveredFile;
    // Last: the worker ends (finishing its writes) before anything it reports to goes.
    TBackgroundSaves FSaves;
};
