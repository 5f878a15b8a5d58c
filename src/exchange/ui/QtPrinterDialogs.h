#pragma once

#include "exchange/print/PrinterDialogs.h"

#include <QPrinter>
#include <functional>

class QWidget;
class TEditor;
class TfrmPreview;

// The printer and its dialogs over Qt: one printer for the whole run, the page-setup and print
// dialogs on it, the preview window and the start of the print timer. Without a printer
// installed the printer writes a PDF file, which the print dialog offers.
class TQtPrinterDialogs final : public IPrinterDialogs {
  public:
    // `parent` owns the dialogs; `startTimer` starts the print timer (TPrinting::printTimerName).
    TQtPrinterDialogs(TEditor& editor, QWidget* parent, std::function<void()> startTimer);
    ~TQtPrinterDialogs() override;

    bool pageSetup(TPaperSetup& paper) override;
    bool printDialog() override;
    bool printerAvailable() override;
    void startPrintTimer() override;
    bool showPreview(TPrintLayout& layout) override;
    std::unique_ptr<IPrintDevice> openPrintDevice() override;

    QPrinter& printer() { return FPrinter; }
    TfrmPreview& preview() { return *FPreview; }

  private:
    QWidget* dialogParent() const;
    QString printerInfo() const;

    QPrinter FPrinter{QPrinter::HighResolution};
    QWidget* FParent;
    std::function<void()> FStartTimer;
    TfrmPreview* FPreview;
};
