/*
 * Creates the tracing backdrops for a main window and joins them to the editor, the project files
 * and a new side panel page. A holder object with the window as its QObject parent owns them, so
 * they stay alive after the connecting function returns.
 */
#include "exchange/ui/BackdropsWindow.h"

#include "editor/ui/MainWindow.h"
#include "exchange/backdrops/BackdropsHookup.h"
#include "exchange/backdrops/TracingBackdrops.h"
#include "exchange/project/ProjectFiles.h"
#include "exchange/ui/BackdropPage.h"

#include <QObject>

namespace {

// The tracing images, owned by the window.
class TBackdropsHolder : public QObject {
  public:
    TBackdropsHolder(TfrmTandrel& window, TProjectFiles& files)
        : QObject(&window), FBackdrops(window.editor(), files.Backdrops())
    {
    }
    TTracingBackdrops& backdrops() { return FBackdrops; }

  private:
    TTracingBackdrops FBackdrops;
};

} // namespace

void connectBackdropsToWindow(TfrmTandrel& window, TProjectFiles& files)
{
    TTracingBackdrops& backdrops = (new TBackdropsHolder(window, files))->backdrops();
    connectBackdrops(window.editor(), backdrops);
    // Both hooks capture a reference into the holder, so they must not be called after the window
    // has deleted it.
    files.setBackdropHooks(
        [&backdrops](const QString& projectPath, const QString& path) {
            return backdrops.addBackdropFromFile(projectPath, path);
        },
        [&backdrops] { backdrops.backdropsReplaced(); });
    window.addSidePanel(new TBackdropPage(backdrops));
}
