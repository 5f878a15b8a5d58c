/*
 * Creates the SVG and DXF export and import commands with their options dialog and registers them
 * with the window's editor. The export options dialog is offered through the IExportOptionsDialog
 * interface, so the editor's side need not know the Qt class.
 */
#include "exchange/ui/SvgExchangeHookup.h"

#include "editor/ui/Captions.h"
#include "editor/ui/MainWindow.h"
#include "exchange/svg/ExportCommand.h"
#include "exchange/svg/ImportCommand.h"
#include "exchange/ui/SVGExportOptionsDialog.h"

#include <QObject>

namespace {

// The commands and their dialog, owned by the window.
class TSvgExchangeHookup : public QObject {
  public:
    explicit TSvgExchangeHookup(TfrmTandrel& window)
        : QObject(&window), FDialog(new TfrmSVGExportOptions(&window))
    {
        // The translation is set before the dialog is registered, so whoever finds it there gets
        // it ready to show.
        FDialog->setTranslate(editorTranslate(window.editor()));
        FExport.connect(window.editor());
        FImport.connect(window.editor());
        window.editor().Dialogs().connect<IExportOptionsDialog>(FDialog);
    }

  private:
    TfrmSVGExportOptions* FDialog; // a child of the window
    TExportCommand FExport;
    TImportCommand FImport;
};

} // namespace

// The pointer is not kept: the window is the object's parent and deletes it.
void connectSvgExchangeToWindow(TfrmTandrel& window) { new TSvgExchangeHookup(window); }
