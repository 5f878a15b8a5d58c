#pragma once

#include <memory>

class IPrintDevice;
class TPrintLayout;
struct TPaperSetup;

// The printer and its dialogs, as the print command asks for them. The ui folder implements it
// over Qt's printer; tests connect a scripted fake.
class IPrinterDialogs {
  public:
    virtual ~IPrinterDialogs() = default;
    // The page-setup dialog showing `paper`; on OK it writes the chosen paper back (and turns
    // the printer to landscape or portrait to match). False when cancelled.
    virtual bool pageSetup(TPaperSetup& paper) = 0;
    // The print dialog (printer choice); false when cancelled.
    virtual bool printDialog() = 0;
    // Whether anything can be printed on: a printer, or a PDF file in its place.
    virtual bool printerAvailable() = 0;
    // Starts the print timer, whose run starts the print job once the dialogs have gone.
    virtual void startPrintTimer() = 0;
    // Shows the print preview over the layout, modal; true when it was closed with "Print".
    virtual bool showPreview(TPrintLayout& layout) = 0;
    // A printer document on the chosen printer at 300 dpi; null when none can be made.
    virtual std::unique_ptr<IPrintDevice> openPrintDevice() = 0;
};
