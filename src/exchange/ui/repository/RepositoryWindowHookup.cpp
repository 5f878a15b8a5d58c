/*
 * Joins the template repository and the demo projects to the main window: one helper object
 * connects their commands to the editor, registers the repository dialog under IRepositoryWindow
 * and passes language changes on to it.
 */
#include "exchange/ui/repository/RepositoryWindowHookup.h"

#include "editor/Editor.h"
#include "editor/language/Language.h"
#include "editor/ui/MainWindow.h"
#include "exchange/archives/DemoProjects.h"
#include "exchange/repository/RepositoryHookup.h"
#include "exchange/ui/repository/RepositoryWindow.h"

#include <QObject>

namespace {

// The demo projects and the repository window, owned by the main window.
class TRepositoryWindowHookup : public QObject {
  public:
    TRepositoryWindowHookup(TfrmTandrel& window, TRepositoryService& service, TProjectFiles& files)
        : QObject(&window), FDemos(window.editor(), files)
    {
        TEditor& editor = window.editor();
        connectTemplateRepository(editor, service);
        connectDemoProjects(editor, FDemos);
        auto* repositoryWindow = new TfrmPartsRepository(editorTranslate(editor), &window);
        editor.Dialogs().connect<IRepositoryWindow>(repositoryWindow);
        // The listener keeps a bare pointer, so no language change may be announced once the
        // dialog is gone.
        editor.Language().addListener([repositoryWindow] { repositoryWindow->languageChanged(); });
    }

  private:
    TDemoProjects FDemos;
};

} // namespace

void connectRepositoryToWindow(TfrmTandrel& window, TRepositoryService& service,
                               TProjectFiles& files)
{
    // The pointer is dropped because the window, as QObject parent, deletes the object.
    new TRepositoryWindowHookup(window, service, files);
}
