/*
 * Builds the print job and its Qt dialogs as one child object of the window and registers both
 * with the window's editor. The reference handed out is valid until the window destroys that
 * object.
 */
#include "exchange/ui/PrintingHookup.h"

#include "editor/ui/MainWindow.h"
#include "exchange/print/Printing.h"
#include "exchange/ui/QtPrinterDialogs.h"

#include <QObject>

namespace {

// Printing and its Qt side, owned by the window.
class TPrintingHookup : public QObject {
  public:
    explicit TPrintingHookup(TfrmTandrel& window)
        : QObject(&window), FDialogs(window.editor(), &window, [&window] {
              // Runs when startPrintTimer() is called, not while the dialogs are being built.
              window.editor().Timers().start(TPrinting::printTimerName());
          })
    {
        FPrinting.connect(window.editor());
        window.editor().Dialogs().connect<IPrinterDialogs>(&FDialogs);
    }

    TPrinting& printing() { return FPrinting; }

  private:
    TPrinting FPrinting;
    TQtPrinterDialogs FDialogs;
};

} // namespace

TPrinting& connectPrintingToWindow(TfrmTandrel& window)
{
    return (new TPrintingHookup(window))->printing();
}
