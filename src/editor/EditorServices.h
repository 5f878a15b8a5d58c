#pragma once

#include <QString>
#include <QStringList>

// Services of higher subsystems that the editor's start-up, shut-down and close query call. The
// editor declares them; the subsystems that build them implement them and the program connects
// them. While a service is not connected the editor acts as if it found nothing: no project from
// the command line, no autosave file, no libraries, nothing saved.

// Project files: loading, saving, autosave recovery and the demo projects.
class IProjectFiles {
  public:
    virtual ~IProjectFiles() = default;
    // Opens the project named by the first command-line argument; false when there is none or it
    // did not load.
    virtual bool loadFileFromCommandLine(const QStringList& arguments) = 0;
    // Brings back a leftover autosave file of an earlier run; false when there is none.
    virtual bool recoverAutoSaveFile() = 0;
    // Saves the project (asking for a name when it has none); false when it was not saved.
    virtual bool saveProject() = 0;
    // Opens the demo project of the current language.
    virtual void openDemoProject() = 0;
    // The autosave timer's tick (every second).
    virtual void autoSaveTimer() {}
    // Waits until the saves running in the background are written and reported.
    virtual void waitForSaves() {}
    // This run's autosave file was deleted: the drawing was saved, or the user gave it up.
    virtual void autoSaveFileDeleted() {}
};

// The libraries kept in the per-user folder beside the settings.
class ILibraryStore {
  public:
    virtual ~ILibraryStore() = default;
    // Start-up: the pricking irons (the built-in set when the file gives none), the leather
    // catalog, the built-in template parts and the repository.
    virtual void loadPrickingIrons() = 0;
    virtual void loadCatalog() = 0;
    virtual void loadRepository() = 0;
    // Shut-down, in this order.
    virtual void saveCatalog() = 0;
    virtual void saveRepository() = 0;
    virtual void savePrickingIrons() = 0;
};
