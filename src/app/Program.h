#pragma once

#include "app/LibraryStore.h"
#include "drafting/Drafting.h"
#include "exchange/repository/RepositoryService.h"

#include <functional>
#include <memory>

class TEditor;
class TProjectFiles;
class TfrmTandrel;
struct TEditorEnvironment;

// The whole program as the user gets it: the libraries, the main window and every subsystem's
// hookup, put together in one place so that tests can build exactly what main() runs.
// The libraries are made before the window and end after it, since the window's end saves them
// and the drawing's holes point at the irons.
class TProgram {
  public:
    using TWindowFactory = std::function<std::unique_ptr<TfrmTandrel>(TEditorEnvironment)>;

    // Builds and connects everything; the window is made by `makeWindow` (tests pass a window
    // with scripted dialogs), else a plain TfrmTandrel. Nothing is loaded until start().
    explicit TProgram(TEditorEnvironment environment, const TWindowFactory& makeWindow = {});
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    // Runs the window's start-up: settings, libraries, the first drawing. The window shows as soon
    // as the working state is built, so that a long load of the first drawing shows in it.
    void start();

    TfrmTandrel& window() { return *FWindow; }
    TEditor& editor();
    TProjectFiles& projectFiles() { return *FProjectFiles; }

  private:
    // Ended in reverse: the project files, then the window (which saves the libraries), then the
    // libraries.
    TDrafting FDrafting;
    TLibraryStore FLibraries{FDrafting};
    TRepositoryService FRepository;
    std::unique_ptr<TfrmTandrel> FWindow;
    std::unique_ptr<TProjectFiles> FProjectFiles;
};
