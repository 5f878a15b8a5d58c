/*
 * Takes a print request from the menu command to the printer in two stages joined by a timer, and
 * outlines the pages on the canvas between jobs. The command checks for shapes, runs the paper and
 * printer dialogs and starts the timer; the timer's job fills in FLayout, shows the preview and,
 * if that is accepted, sends the pages to a print device. Preview, printing and outlines share
 * FLayout, and two flags keep the outlines off the canvas while a job runs. connect must come
 * first, because the commands and the job reach the editor through the pointer it stores.
 */
#include "exchange/print/Printing.h"

#include "editor/Editor.h"
#include "editor/WaitCursor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/settings/KV_Options.h"
#include "editor/tools/SelectTool.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewBoundary.h"
#include "exchange/print/PrintJob.h"
#include "exchange/print/PrintPagePainter.h"
#include "exchange/print/PrinterDialogs.h"
#include "model/drawing/ShapeList.h"
#include "platform/Canvas.h"

#include <algorithm>

namespace {

constexpr TAlphaColor kPrintAreaColor = 0xFF0000FF;
constexpr int kPrintMargin = 15;
constexpr int kPrintDelayMs = 100;
// The region shown in the preview reaches past the drawing by these many mm.
constexpr float kBoundaryGrowTopLeft = 5.0f;
constexpr float kBoundaryGrowBottomRight = 10.0f;

const QString kExportAsPDF = QStringLiteral("actExportAsPDF");

// Sets the job's flags for its life and clears them however it ends.
class TJobFlags {
  public:
    // The references are bound to the flags of TPrinting itself, so drawPrintAreas sees the change
    // at once, and the destructor also clears them when an exception leaves the job.
    TJobFlags(bool& printing, bool& previewing) : FPrinting(printing), FPreviewing(previewing)
    {
        FPrinting = FPreviewing = true;
    }
    ~TJobFlags() { FPrinting = FPreviewing = false; }
    TJobFlags(const TJobFlags&) = delete;
    TJobFlags& operator=(const TJobFlags&) = delete;

  private:
    bool& FPrinting;
    bool& FPreviewing;
};

} // namespace

void TPrinting::connect(TEditor& editor)
{
    FEditor = &editor;
    TActionRegistry& actions = editor.Actions();
    // The handlers, the timer and the paint step all capture this, so the object has to stay alive
    // for as long as the editor can call them.
    actions.setHandler(QStringLiteral("actPrint"), [this] { actPrintExecute(); });
    const bool added = actions.addOrBind({
        .name = kExportAsPDF,
        .caption = QStringLiteral("Export As PDF"),
        .execute = [this] { actExportAsPDFExecute(); },
    });
    if (added) {
        editor.Menus().addRow(QStringLiteral("miFile"), kExportAsPDF,
                              QStringLiteral("actOpenOptions"));
        editor.Menus().addRow(QStringLiteral("miFile"), QString(),
                              QStringLiteral("actOpenOptions"));
    }
    TTimerEntry timer;
    timer.name = printTimerName();
    timer.intervalMs = kPrintDelayMs;
    timer.singleShot = true;
    timer.onTimer = [this] { printDrawing(); };
    editor.Timers().add(std::move(timer));
    editor.Painter().addStep(
        paintrank::PrintAreas,
        [this](TCanvas& canvas, const TPaintTarget& target) { drawPrintAreas(canvas, target); });
}

void TPrinting::message(const QString& key, const QString& english, TMsgDlgType type) const
{
    editor().Host().messageDlg(editor().translate(key, english), type, TMsgDlgBtn::OK);
}

void TPrinting::actPrintExecute()
{
    if (editor().PathList().shapes().empty()) {
        message(QStringLiteral("Nothing2Print"), QStringLiteral("There is nothing to print."),
                TMsgDlgType::Error);
        return;
    }
    message(QStringLiteral("MSPrint2PDF"),
            QStringLiteral(
                "100mm scales will be printed at the right bottom corner for both vertical and "
                "horizontal direction. Please measure the actual length of those scales. If they "
                "are not exacktly 100mm, please set the Print Scale Calibration parameter in the "
                "option settings from [Edit]->[Settings...]. There is an instruction for how to "
                "perform print calibration  in the Frequently Asked Questions (FAQ) page of the "
                "Tandrel website too."),
            TMsgDlgType::Information);
    editor().sbToolsClick(TSelectTool::toolName());

    IPrinterDialogs* dialogs = editor().Dialogs().find<IPrinterDialogs>();
    if (!dialogs)
        return;
    TPaperSetup paper = FLayout.Paper();
    // Each Print command puts all four margins back to 15 before the page setup opens, whatever
    // the last run used. The change is made on a copy, so cancelling the dialog leaves the
    // layout's paper as it was.
    paper.MarginLeft = paper.MarginTop = paper.MarginRight = paper.MarginBottom = kPrintMargin;
    if (!dialogs->pageSetup(paper))
        return;
    FLayout.setPaper(paper);
    if (!dialogs->printDialog())
        return;
    if (!dialogs->printerAvailable()) {
        message(QStringLiteral("NoPrinter"),
                QStringLiteral(
                    "At least one printer needs to be registered even ifprinting to PDF. There is "
                    "an instruction for how to add a virtual printer to Mac available in the "
                    "Frequently Asked Questions (FAQ) page of the Tandrel website. Please refer "
                    "to that."),
                TMsgDlgType::Error);
        return;
    }
    dialogs->startPrintTimer();
}

void TPrinting::actExportAsPDFExecute()
{
    message(QStringLiteral("NoPDFExport"),
            QStringLiteral("For PDF export, please use the Print feature. If you are using Windows "
                           "OS, then please select \"Microsoft Print to PDF\" in the print dialog. "
                           "If you are using macOS, please click the PDF pulldown at the left "
                           "bottom of the Print dialog then select \"Save as PDF...\"."),
            TMsgDlgType::Error);
    actPrintExecute();
}

void TPrinting::printDrawing()
{
    IPrinterDialogs* dialogs = editor().Dialogs().find<IPrinterDialogs>();
    if (!dialogs)
        return;
    const TShapeList& drawing = editor().PathList();
    if (drawing.PrintPages().empty())
        TDocumentEdit(editor().Document()).clearPrintPagesInfo();
    FLayout.setProject(&editor().Document());
    // Set before the preview, so the page outlines can appear after this job even when the user
    // declines to print.
    FIsPrintAreaAvailable = true;
    const TRectF shapes = getBoundaryOfShapes(drawing);
    // Shapes reaching from (0, 0) to (200, 100) give a boundary from (-5, -5) to (210, 110).
    FLayout.setBoundary({shapes.Left - kBoundaryGrowTopLeft, shapes.Top - kBoundaryGrowTopLeft,
                         shapes.Right + kBoundaryGrowBottomRight,
                         shapes.Bottom + kBoundaryGrowBottomRight});
    FLayout.setPrintCalibration(editor().Options().FPrintCalibration);
    FLayout.Options().chkPrintInColor = editor().Options().FPrintInColor;
    {
        // The flags go up before the repaint so that drawPrintAreas leaves the outlines out during
        // the preview. The inner block ends before the last repaint so that they can come back.
        TJobFlags flags(FIsPrinting, FIsPrintPreviewing);
        editor().repaintCanvas();
        const bool print = dialogs->showPreview(FLayout);
        // The colour choice made in the preview is kept in the editor's options even when nothing
        // is printed, and the next job starts from it.
        editor().Options().FPrintInColor = FLayout.Options().chkPrintInColor;
        // From here on FIsPrinting alone marks the job, so printing can be told from previewing.
        FIsPrintPreviewing = false;
        if (print)
            printPagesOfLayout();
    }
    editor().repaintCanvas();
}

void TPrinting::printPagesOfLayout()
{
    const auto& pages = editor().PathList().PrintPages();
    // none_of is also true for an empty list, so a drawing without pages gets this message too.
    // The check in actPrintExecute looks at shapes, while this one needs at least one page with
    // Target set.
    if (std::none_of(pages.begin(), pages.end(), [](const TPrintPage& p) { return p.Target; })) {
        message(QStringLiteral("Nothing2Print"), QStringLiteral("There is nothing to print."),
                TMsgDlgType::Error);
        return;
    }
    IPrinterDialogs* dialogs = editor().Dialogs().find<IPrinterDialogs>();
    std::unique_ptr<IPrintDevice> device = dialogs ? dialogs->openPrintDevice() : nullptr;
    TPrintResult result;
    if (device) {
        TWaitCursor wait(editor().Host());
        result = printPages(editor(), FLayout, *device);
    }
    // A missing dialog port and a device that did not open both arrive here as a null device.
    // Outcomes other than Failed end without a message.
    if (!device || result.Outcome == TPrintOutcome::Failed)
        message(QStringLiteral("PrintFailed"),
                QStringLiteral("The printer could not start the print job or one of its pages; "
                               "printing stopped."),
                TMsgDlgType::Error);
}

void TPrinting::hidePrintAreas()
{
    FIsPrintAreaAvailable = false;
}

void TPrinting::drawPrintAreas(TCanvas& canvas, const TPaintTarget& target)
{
    if (!FIsPrintAreaAvailable || FIsPrinting || FIsPrintPreviewing || target.IsPrinting ||
        !editor().Display().ShowPrintAreas())
        return;
    // The drawing may have been replaced since the last job; the pages are always its own.
    FLayout.setProject(&editor().Document());
    for (int i = 0; i < FLayout.pageCount(); ++i) {
        const TRectF page = FLayout.getPrintPageRect(i);
        canvas.setStrokeColor(kPrintAreaColor);
        canvas.setStrokeThickness(1);
        canvas.setStrokeDash(TStrokeDash::DashDotDot);
        canvas.DrawRect(target.View->realRectToScreen(page), 0.9);
        if (FLayout.Options().chkTilePrint)
            drawTileMarks(canvas, *target.View, page, FLayout.Options().nbTileOverlapLen);
    }
    // The canvas belongs to the caller, and whatever draws on it next could otherwise inherit the
    // dashes. Colour and thickness stay as the loop set them.
    canvas.setStrokeDash(TStrokeDash::Solid);
}
