#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/snapping/SnapState.h"
#include "exchange/print/PrintJob.h"
#include "exchange/print/PrintLayout.h"
#include "exchange/print/PrintPagePainter.h"
#include "exchange/ui/QtPrinterDialogs.h"
#include "model/drawing/ShapeList.h"
#include "platform/Canvas.h"

#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The PDF pages are rendered back at this resolution for measuring.
constexpr double kRenderDpi = 300.0;
// Drawing y (mm) of a long line that runs through both side margins of every page.
constexpr float kLineY = 50.0f;

bool isDark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// Centres of the dark runs along a row (or a column) of the image, in pixels.
std::vector<double> darkRunCentres(const QImage& image, int index, bool row)
{
    std::vector<double> centres;
    const int length = row ? image.width() : image.height();
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        const bool dark = i < length && (row ? isDark(image, i, index) : isDark(image, index, i));
        if (dark && start < 0)
            start = i;
        if (!dark && start >= 0) {
            centres.push_back((start + i - 1) / 2.0);
            start = -1;
        }
    }
    return centres;
}

// Prints a drawing through the program's printer (a PDF file here) and reads the sheets back.
struct TrueScalePrintTest : ::testing::Test {
    TStartedEditor started;
    TEditor& editor = *started.editor;
    QTemporaryDir folder;
    QWidget window;
    TQtPrinterDialogs dialogs{editor, &window, {}};
    TPrintLayout layout;
    QString pdfFile = folder.filePath(QStringLiteral("print.pdf"));

    TrueScalePrintTest()
    {
        auto line = newTestShape(0xFF000000u);
        line->drawLinePath({-100, kLineY}, {500, kLineY});
        line->setThickness(6);
        addThroughEdit(editor, std::move(line));
        TDocumentEdit(editor.Document()).clearPrintPagesInfo();
        layout.setProject(&editor.Document());
        layout.setBoundary({0, 0, 400, 300});
    }

    // Three pages side by side, the second switched off; returns the sheets of the PDF.
    std::vector<QImage> print(bool landscape, const TPointF& calibration)
    {
        TPaperSetup paper;
        paper.PageWidth = landscape ? 297.0f : 210.0f;
        paper.PageHeight = landscape ? 210.0f : 297.0f;
        layout.setPaper(paper);
        layout.setPrintCalibration(calibration);
        EXPECT_TRUE(layout.layout(1000, 1000));
        layout.addPage();
        layout.addPage();
        layout.flipTarget(1);

        const std::unique_ptr<IPrintDevice> device = openPdf(landscape);
        const TPrintResult result = printPages(editor, layout, *device);
        EXPECT_EQ(result.Outcome, TPrintOutcome::Printed);
        EXPECT_EQ(result.Sheets, 2);
        return readSheets();
    }

    // The program's printer writing an A4 PDF file.
    std::unique_ptr<IPrintDevice> openPdf(bool landscape)
    {
        QPrinter& printer = dialogs.printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        return dialogs.openPrintDevice();
    }

    std::vector<QImage> readSheets() const
    {
        QPdfDocument pdf;
        EXPECT_EQ(pdf.load(pdfFile), QPdfDocument::Error::None);
        std::vector<QImage> sheets;
        for (int page = 0; page < pdf.pageCount(); ++page) {
            const QSizeF points = pdf.pagePointSize(page);
            const QSize pixels(qRound(points.width() / 72.0 * kRenderDpi),
                               qRound(points.height() / 72.0 * kRenderDpi));
            // On white paper, whatever the renderer leaves transparent.
            QImage sheet(pixels, QImage::Format_RGB32);
            sheet.fill(Qt::white);
            QPainter painter(&sheet);
            painter.drawImage(0, 0, pdf.render(page, pixels));
            painter.end();
            sheets.push_back(sheet);
        }
        return sheets;
    }

    static double pixelsPerMm(const QImage& sheet, float paperWidth)
    {
        return sheet.width() / double(paperWidth);
    }

    // The lengths (mm) of the horizontal and vertical check-scale lines at the bottom-right
    // corner, between the centres of their end ticks: measured 3 mm inside the lines, where
    // only the 4 mm ticks at 0, 50 and 100 mm reach.
    static std::pair<double, double> measureCheckScale(const QImage& sheet, float paperWidth,
                                                       float paperHeight, const TPointF& cal)
    {
        const double ppm = pixelsPerMm(sheet, paperWidth);
        const double cornerX = (paperWidth - 10.0 * cal.x) * ppm;
        const double cornerY = (paperHeight - 10.0 * cal.y) * ppm;
        // Only the runs of the scale's reach count; the drawing's line crosses the column too.
        const auto nearCorner = [ppm](std::vector<double> runs, double corner) {
            std::erase_if(runs, [&](double at) { return std::abs(at - corner) > 110 * ppm; });
            return runs;
        };
        const std::vector<double> across =
            nearCorner(darkRunCentres(sheet, int(cornerY - 3 * ppm), true), cornerX);
        const std::vector<double> down =
            nearCorner(darkRunCentres(sheet, int(cornerX - 3 * ppm), false), cornerY);
        EXPECT_EQ(across.size(), 3u);
        EXPECT_EQ(down.size(), 3u);
        if (across.size() < 2 || down.size() < 2)
            return {0, 0};
        EXPECT_NEAR(across.back(), cornerX, 2 * ppm);
        EXPECT_NEAR(down.back(), cornerY, 2 * ppm);
        return {(across.back() - across.front()) / ppm, (down.back() - down.front()) / ppm};
    }
};

TEST_F(TrueScalePrintTest, CheckScaleMeasuresItsCalibratedLengthOnPaper)
{
    const struct {
        bool landscape;
        TPointF calibration;
        double across, down;
    } cases[] = {
        {false, {100, 100}, 100.0, 100.0},
        // Measured 101 across and 99 down: the next print is shrunk and stretched to match.
        {false, {101, 99}, 99.01, 101.01},
        // On a landscape page the measured lengths swap their axes.
        {true, {101, 99}, 101.01, 99.01},
    };
    for (const auto& c : cases) {
        TDocumentEdit(editor.Document()).clearPrintPagesInfo();
        const std::vector<QImage> sheets = print(c.landscape, c.calibration);
        ASSERT_EQ(sheets.size(), 2u);
        const TPaperSetup& paper = layout.Paper();
        for (const QImage& sheet : sheets) {
            const auto [across, down] = measureCheckScale(sheet, paper.PageWidth, paper.PageHeight,
                                                          layout.CalibrationRatio());
            EXPECT_NEAR(across, c.across, 0.3) << "landscape " << c.landscape;
            EXPECT_NEAR(down, c.down, 0.3) << "landscape " << c.landscape;
        }
    }
}

TEST_F(TrueScalePrintTest, MarginsAreWhiteUnlessShapesOutsideArePrinted)
{
    for (const bool intoMargin : {true, false}) {
        TDocumentEdit(editor.Document()).clearPrintPagesInfo();
        layout.Options().chkPrintIntoMergin = intoMargin;
        // The snap marker under the mouse belongs to the screen, not to paper.
        editor.Snap().setSticky({100, 100});
        const std::vector<QImage> sheets = print(false, {100, 100});
        ASSERT_EQ(sheets.size(), 2u);
        const QImage& sheet = sheets[0];
        const double ppm = pixelsPerMm(sheet, 210);
        // The line lies at its drawing y plus the top margin on paper.
        const int y = int((kLineY + 15) * ppm);
        EXPECT_TRUE(isDark(sheet, int(100 * ppm), y));
        for (const double x : {5.0, 205.0})
            EXPECT_EQ(sheet.pixel(int(x * ppm), y),
                      intoMargin ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        EXPECT_EQ(sheet.pixel(int(115 * ppm), int(115 * ppm)), qRgb(255, 255, 255));
    }
}

TEST_F(TrueScalePrintTest, MaskedMarginsStayWhiteAfterATranslucentFill)
{
    layout.setPaper({210, 297, 15, 15, 15, 15});
    const std::unique_ptr<IPrintDevice> device = openPdf(false);
    ASSERT_TRUE(device->begin());
    TCanvas& canvas = device->canvas();
    canvas.setStrokeColor(0xFF000000);
    canvas.setStrokeThickness(30);
    canvas.DrawLine(QPointF(0, 1000), QPointF(canvas.width(), 1000));
    // A translucent white mark last, as a screen mark or a leather fill may leave it.
    canvas.setFillColor(0xFFFFFFFF);
    canvas.FillEllipse(QRectF(1000, 2000, 10, 10), 0.5);
    maskPageMargins(canvas, layout, device->pixelsPerMm());
    ASSERT_TRUE(device->end());
    const std::vector<QImage> sheets = readSheets();
    ASSERT_EQ(sheets.size(), 1u);
    const double ppm = pixelsPerMm(sheets[0], 210);
    const int y = qRound(1000 / device->pixelsPerMm().y * ppm);
    EXPECT_EQ(sheets[0].pixel(int(5 * ppm), y), qRgb(255, 255, 255));
    EXPECT_EQ(sheets[0].pixel(int(100 * ppm), y), qRgb(0, 0, 0));
}

TEST_F(TrueScalePrintTest, TwoTilesOverlapOnPaperByTheSetLength)
{
    // A mark at x = 178 mm lies in the overlap of two A4 tiles over the 400 mm wide boundary.
    auto mark = newTestShape(0xFF000000u);
    mark->drawLinePath({178, 60}, {178, 90});
    addThroughEdit(editor, std::move(mark));
    TDocumentEdit(editor.Document()).clearPrintPagesInfo();
    TPaperSetup paper;
    paper.PageWidth = 210;
    paper.PageHeight = 297;
    layout.setPaper(paper);
    layout.Options().chkTilePrint = true;
    layout.Options().nbPreview_TileX = 2;
    layout.Options().nbTileOverlapLen = 10;
    // A preview of an odd size, so that its pixels do not divide the millimetres evenly.
    ASSERT_TRUE(layout.layout(733, 517));
    layout.addPage();

    const std::unique_ptr<IPrintDevice> device = openPdf(false);
    ASSERT_EQ(printPages(editor, layout, *device).Sheets, 2);
    const std::vector<QImage> sheets = readSheets();
    ASSERT_EQ(sheets.size(), 2u);
    // The sheets are rendered at kRenderDpi of the PDF's own page size (595 points is a little
    // under 210 mm), so millimetres are counted at that resolution.
    const double ppm = kRenderDpi / 25.4;
    // Drawing y = 75 mm lies at 90 mm on paper, below the tile marks.
    const std::vector<double> first = darkRunCentres(sheets[0], int(90 * ppm), true);
    const std::vector<double> second = darkRunCentres(sheets[1], int(90 * ppm), true);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(first[0] / ppm, 15 + 178, 0.1);
    // The second tile starts the printable width (180 mm) less the overlap further on.
    EXPECT_NEAR((first[0] - second[0]) / ppm, 180 - 10, 0.1);
}

} // namespace
