#pragma once

#include "editor/EditorHost.h"
#include "exchange/print/PrintLayout.h"

#include <QString>

class TCanvas;
class TEditor;
struct TPaintTarget;

// Printing at true scale: the print command, the print job that shows the preview and then
// prints the pages, and the page outlines on the canvas. Holds the preview's layout for the
// whole run, so that paper, margins and options stay from one job to the next. The printer
// and its dialogs are reached through IPrinterDialogs in the editor's dialog ports.
class TPrinting {
  public:
    TPrinting() = default;
    TPrinting(const TPrinting&) = delete;
    TPrinting& operator=(const TPrinting&) = delete;

    // Gives the editor's print actions their commands, adds the print timer (its run is the print
    // job) to the editor's timers, and the page outlines to the canvas painting.
    void connect(TEditor& editor);
    // The print timer: started once the print dialogs have gone, it runs the job 0.1 s later.
    static QString printTimerName() { return QStringLiteral("TimerPrint"); }

    // "Print": checks there is something to print, asks for the paper and the printer, then
    // starts the print timer.
    void actPrintExecute();
    // "Export As PDF": says that PDF files come from printing, then prints.
    void actExportAsPDFExecute();
    // The print job: the preview, then the pages. The editor's view is never touched.
    void printDrawing();

    TPrintLayout& Layout() { return FLayout; }
    const TPrintLayout& Layout() const { return FLayout; }
    bool IsPrinting() const { return FIsPrinting; }
    bool IsPrintPreviewing() const { return FIsPrintPreviewing; }
    // The page outlines are shown on the canvas from the first print job on, until a new or
    // loaded project hides them.
    bool IsPrintAreaAvailable() const { return FIsPrintAreaAvailable; }
    void hidePrintAreas();

    // The page outlines (and tile marks while tiling) on the screen canvas.
    void drawPrintAreas(TCanvas& canvas, const TPaintTarget& target);

  private:
    TEditor& editor() const { return *FEditor; }
    void message(const QString& key, const QString& english, TMsgDlgType type) const;
    void printPagesOfLayout();

    TEditor* FEditor = nullptr;
    TPrintLayout FLayout;
    bool FIsPrinting = false;
    bool FIsPrintPreviewing = false;
    bool FIsPrintAreaAvailable = false;
};
