/*
 * Keeps one QPrinter that the page setup, the print dialog, the preview and the print job share,
 * so a choice made in one is seen by the next. Paper sizes travel both ways: page setup copies the
 * printer's size and margins into the caller's paper, and the preview takes the size again from
 * the printer before it lays out pages. Resolution and full-page mode are set again before they
 * matter, since the dialogs work on the same printer.
 */
#include "exchange/ui/QtPrinterDialogs.h"

#include "exchange/print/PrintLayout.h"
#include "exchange/print/PrinterInfoText.h"
#include "exchange/ui/PrintPreviewDialog.h"
#include "exchange/ui/PrinterDevice.h"

#include <QApplication>
#include <QDir>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cmath>

namespace {

// The printer's resolution for the print job: line thicknesses are in its pixels.
constexpr int kPrintResolution = 300;

QString defaultPdfFileName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty path needs its own test, because QDir treats it as the current directory, which
    // would pass exists().
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("tandrel.pdf"));
}

} // namespace

TQtPrinterDialogs::TQtPrinterDialogs(TEditor& editor, QWidget* parent,
                                     std::function<void()> startTimer)
    : FParent(parent), FStartTimer(std::move(startTimer)), FPreview(new TfrmPreview(editor, parent))
{
    FPrinter.setFullPage(true);
    FPrinter.setResolution(kPrintResolution);
    FPrinter.setDocName(QStringLiteral("Tandrel"));
    // With no printer installed the output is a PDF file.
    if (QPrinterInfo::availablePrinters().isEmpty() || !FPrinter.isValid()) {
        // A default printer that is not valid leads here too, even when other printers are listed.
        FPrinter.setOutputFormat(QPrinter::PdfFormat);
        FPrinter.setOutputFileName(defaultPdfFileName());
    }
    // Lets the preview open the page setup on this same printer; the callback holds `this`, so it
    // must not be called after this object is gone.
    FPreview->setPageSetup([this](TPaperSetup& paper) { return pageSetup(paper); });
}

TQtPrinterDialogs::~TQtPrinterDialogs() = default;

// Shows the paper's margins in the dialog and reads the size and margins back on OK. On Cancel
// `paper` stays as it was.
bool TQtPrinterDialogs::pageSetup(TPaperSetup& paper)
{
    QPageLayout layout = FPrinter.pageLayout();
    // The units come first, because setMargins() reads its numbers in the layout's current units.
    layout.setUnits(QPageLayout::Millimeter);
    layout.setMargins(
        QMarginsF(paper.MarginLeft, paper.MarginTop, paper.MarginRight, paper.MarginBottom));
    FPrinter.setPageLayout(layout);
    QPageSetupDialog dialog(&FPrinter, dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QPageLayout chosen = FPrinter.pageLayout();
    const QRectF full = chosen.fullRect(QPageLayout::Millimeter);
    const QMarginsF margins = chosen.margins(QPageLayout::Millimeter);
    paper.PageWidth = float(full.width());
    paper.PageHeight = float(full.height());
    // Margins are whole millimetres; the dialog hands them back through points, so 15 mm may
    // come back as 14.99 and is rounded, not cut.
    paper.MarginLeft = int(std::lround(margins.left()));
    paper.MarginTop = int(std::lround(margins.top()));
    paper.MarginRight = int(std::lround(margins.right()));
    paper.MarginBottom = int(std::lround(margins.bottom()));
    // Done after the new width and height are in `paper`, since isLandscape() is asked of the
    // updated paper.
    FPrinter.setPageOrientation(paper.isLandscape() ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait);
    return true;
}

bool TQtPrinterDialogs::printDialog()
{
    QPrintDialog dialog(&FPrinter, dialogParent());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

bool TQtPrinterDialogs::printerAvailable()
{
    // PDF output needs no printer, just a file to write to; otherwise a valid printer with a name
    // is required.
    if (FPrinter.outputFormat() == QPrinter::PdfFormat)
        return !FPrinter.outputFileName().isEmpty();
    return FPrinter.isValid() && !FPrinter.printerName().isEmpty();
}

void TQtPrinterDialogs::startPrintTimer()
{
    if (FStartTimer)
        FStartTimer();
}

bool TQtPrinterDialogs::showPreview(TPrintLayout& layout)
{
    // The print dialog may have changed the paper; the pages follow the printer's.
    TPaperSetup paper = layout.Paper();
    const QRectF full = FPrinter.pageLayout().fullRect(QPageLayout::Millimeter);
    paper.PageWidth = float(full.width());
    paper.PageHeight = float(full.height());
    // Only the width and height were replaced, so the layout keeps its own margins.
    layout.setPaper(paper);
    // Set before printerInfo(), which reports the resolution and the page size in pixels at that
    // resolution: 210 mm at 300 dpi is about 2480 pixels.
    FPrinter.setResolution(kPrintResolution);
    FPreview->setPrinterInfo(printerInfo());
    return FPreview->execute(layout);
}

std::unique_ptr<IPrintDevice> TQtPrinterDialogs::openPrintDevice()
{
    // TPrinterDevice needs full-page mode, and a dialog may have changed either setting since the
    // constructor. The device returned refers to FPrinter, so it must not outlive this object.
    FPrinter.setFullPage(true);
    FPrinter.setResolution(kPrintResolution);
    return std::make_unique<TPrinterDevice>(FPrinter);
}

QWidget* TQtPrinterDialogs::dialogParent() const
{
    // Over the preview while it is open.
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : FParent;
}

QString TQtPrinterDialogs::printerInfo() const
{
    return printerInfoText(FPrinter.supportedResolutions(), kPrintResolution, FPrinter.resolution(),
                           FPrinter.width(), FPrinter.height());
}
