#include "exchange/ui/PrintingHookup.h"

#include "editor/ui/MainWindow.h"
#include "exchange/print/Printing.h"
#include "exchange/ui/QtPrinterDialogs.h"

#include <QObject>
#include <QTimer>

namespace {

constexpr int kPrintDelayMs = 100;

// Starts the window's print timer, so that the job begins after the dialogs have gone.
void startPrintTimer(TfrmTandrel& window)
{
    if (auto* timer = window.findChild<QTimer*>(QStringLiteral("TimerPrint"))) {
        timer->start();
        return;
    }
    QTimer::singleShot(kPrintDelayMs, &window, [&window] {
        window.runGuarded([&window] { window.editor().TimerPrintTimer(); });
    });
}

// Printing and its Qt side, owned by the window.
class TPrintingHookup : public QObject {
  public:
    explicit TPrintingHookup(TfrmTandrel& window)
        : QObject(&window),
          FDialogs(window.editor(), &window, [&window] { startPrintTimer(window); })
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
