/*
 * Runs the print commands and the print timer of a started editor against scripted dialogs and a
 * device that counts sheets, so no printer is needed. A print command asks for paper and printer
 * and then starts the timer, which the fake just records. Tests fire the timer by hand to reach
 * the second half, where the preview is shown, a device is opened and the targeted pages are
 * printed. The call list, the sheet counter and the host's messages hold what happened, and tests
 * that run several cases clear the ones they check in between.
 */
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "exchange/print/PrintJob.h"
#include "exchange/print/PrinterDialogs.h"
#include "exchange/print/Printing.h"
#include "model/drawing/ShapeList.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

// Sheets of a printer document, recorded; begin or a later sheet can be made to fail.
struct TFakeDevice : IPrintDevice {
    // Points to a counter owned by the dialogs, because the count is read after the job, when the
    // device may be gone.
    int* sheets;
    bool failBegin = false;
    int failAtSheet = -1;
    TRecordingCanvas sheet{2480, 3508};

    explicit TFakeDevice(int* count) : sheets(count) {}
    bool begin() override { return !failBegin && startSheet(); }
    // The sheet about to start is tested before it is counted: with failAtSheet 2 and one sheet
    // begun, 1 + 1 equals 2, so the call fails and the count stays 1. The default -1 never
    // matches.
    bool newSheet() override { return *sheets + 1 != failAtSheet && startSheet(); }
    bool startSheet()
    {
        ++*sheets;
        return true;
    }
    TCanvas& canvas() override { return sheet; }
    TPointF pixelsPerMm() const override { return {11.8f, 11.8f}; }
    bool end() override { return true; }
};

// The printer's dialogs, scripted: each answers OK unless told otherwise, and records its call.
struct TFakePrinterDialogs : IPrinterDialogs {
    QStringList calls;
    bool pageSetupOk = true;
    bool printDialogOk = true;
    bool available = true;
    bool previewPrints = true;
    bool failBegin = false;
    int failAtSheet = -1;
    bool noDevice = false;
    int sheets = 0;
    TPaperSetup paperSeen;
    // Runs inside showPreview after the layout is laid out, so a test can inspect or change the
    // pages as a user would before closing the preview.
    std::function<void(TPrintLayout&)> inPreview;

    bool pageSetup(TPaperSetup& paper) override
    {
        calls << QStringLiteral("pageSetup");
        // Copied before the paper is changed, so that a test sees what the dialog was opened with.
        // The new size is written even when the answer is false.
        paperSeen = paper;
        paper.PageWidth = 210;
        paper.PageHeight = 297;
        return pageSetupOk;
    }
    bool printDialog() override
    {
        calls << QStringLiteral("printDialog");
        return printDialogOk;
    }
    // Leaves no entry in calls, so a missing printer shows there as a timer that was not started.
    bool printerAvailable() override { return available; }
    void startPrintTimer() override { calls << QStringLiteral("timer"); }
    bool showPreview(TPrintLayout& layout) override
    {
        calls << QStringLiteral("preview");
        layout.layout(800, 600);
        if (inPreview)
            inPreview(layout);
        return previewPrints;
    }
    // The failure settings are copied when a device is opened, so they must be set before the
    // timer fires. The sheet counter runs on from one device to the next until a test resets it.
    std::unique_ptr<IPrintDevice> openPrintDevice() override
    {
        calls << QStringLiteral("device");
        if (noDevice)
            return nullptr;
        auto device = std::make_unique<TFakeDevice>(&sheets);
        device->failBegin = failBegin;
        device->failAtSheet = failAtSheet;
        return device;
    }
};

// The started editor comes first because the reference below it points into it, and it is
// destroyed last, after the printing and the dialogs connected to it.
struct PrintingTest : ::testing::Test {
    TStartedEditor started;
    TEditor& editor = *started.editor;
    TFakePrinterDialogs dialogs;
    TPrinting printing;

    PrintingTest()
    {
        printing.connect(editor);
        editor.Dialogs().connect<IPrinterDialogs>(&dialogs);
    }

    // The line spans (10, 10) to (60, 30), from which the preview region (5, 5) to (70, 40)
    // follows: 5 less at the top left, 10 more at the bottom right.
    void addLine()
    {
        auto shape = newTestShape();
        shape->drawLinePath({10, 10}, {60, 30});
        addThroughEdit(editor, std::move(shape));
    }

    bool messageShown(const char* start) const
    {
        for (const QString& m : started.host.messages)
            if (m.startsWith(QLatin1String(start)))
                return true;
        return false;
    }
};

TEST_F(PrintingTest, AnEmptyDrawingIsNotPrinted)
{
    editor.Actions().execute(QStringLiteral("actPrint"));
    EXPECT_EQ(started.host.messages, QStringList{QStringLiteral("There is nothing to print.")});
    EXPECT_TRUE(dialogs.calls.isEmpty());
}

TEST_F(PrintingTest, PrintCommandAsksForPaperAndPrinterThenStartsTheTimer)
{
    addLine();
    editor.Actions().execute(QStringLiteral("actPrint"));
    EXPECT_TRUE(messageShown("100mm scales will be printed"));
    EXPECT_EQ(dialogs.calls, (QStringList{"pageSetup", "printDialog", "timer"}));
    // The page setup always starts from 15 mm margins and its paper is kept.
    EXPECT_EQ(dialogs.paperSeen.MarginLeft, 15);
    EXPECT_EQ(dialogs.paperSeen.MarginBottom, 15);
    EXPECT_EQ(printing.Layout().Paper().PageHeight, 297.0f);

    // Each row stops the command one step later: page setup refused, print dialog refused, then no
    // printer available, the one case with the no-printer message.
    const struct {
        bool pageSetupOk, printDialogOk, available;
        QStringList calls;
        bool noPrinterMessage;
    } stops[] = {
        {false, true, true, {"pageSetup"}, false},
        {true, false, true, {"pageSetup", "printDialog"}, false},
        {true, true, false, {"pageSetup", "printDialog"}, true},
    };
    for (const auto& stop : stops) {
        dialogs.calls.clear();
        started.host.messages.clear();
        dialogs.pageSetupOk = stop.pageSetupOk;
        dialogs.printDialogOk = stop.printDialogOk;
        dialogs.available = stop.available;
        editor.Actions().execute(QStringLiteral("actPrint"));
        EXPECT_EQ(dialogs.calls, stop.calls);
        EXPECT_EQ(messageShown("At least one printer needs to be registered"),
                  stop.noPrinterMessage);
    }
}

TEST_F(PrintingTest, ExportAsPdfPointsToPrintingThenPrints)
{
    addLine();
    ASSERT_TRUE(editor.Actions().execute(QStringLiteral("actExportAsPDF")));
    // The first message is the export's own hint, the second comes from the print command it goes
    // on to.
    ASSERT_EQ(started.host.messages.size(), 2);
    EXPECT_TRUE(
        started.host.messages[0].startsWith("For PDF export, please use the Print feature."));
    EXPECT_TRUE(started.host.messages[1].startsWith("100mm scales"));
    EXPECT_TRUE(dialogs.calls.contains("timer"));
    const TMenu* file = editor.Menus().find(QStringLiteral("miFile"));
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->rows.end() !=
                std::find(file->rows.begin(), file->rows.end(), QStringLiteral("actExportAsPDF")));
}

TEST_F(PrintingTest, TheTimerPrintsTheTargetedPagesOneSheetEach)
{
    addLine();
    dialogs.inPreview = [&](TPrintLayout& layout) {
        EXPECT_TRUE(printing.IsPrinting());
        EXPECT_TRUE(printing.IsPrintPreviewing());
        // The region shown: the drawing grown by 5 mm at the top left, 10 mm at the bottom right.
        EXPECT_EQ(layout.Boundary(), TRectF(5, 5, 70, 40));
        layout.addPage();
        layout.addPage();
        // Three pages with the middle one switched off leave two sheets.
        layout.flipTarget(1);
    };
    editor.Timers().fire(TPrinting::printTimerName());
    EXPECT_EQ(dialogs.calls, (QStringList{"preview", "device"}));
    EXPECT_EQ(dialogs.sheets, 2);
    EXPECT_TRUE(started.host.messages.isEmpty());
    EXPECT_FALSE(printing.IsPrinting());
    EXPECT_FALSE(printing.IsPrintPreviewing());
    EXPECT_TRUE(printing.IsPrintAreaAvailable());
    EXPECT_EQ(started.host.waitCursorDepth, 0);
}

TEST_F(PrintingTest, FailuresAndEmptyJobsAreReported)
{
    addLine();
    const char* kFailed = "The printer could not start";
    const struct {
        bool previewPrints, allOff, noDevice, failBegin;
        int failAtSheet;
        int sheets;
        const char* message;
    } cases[] = {
        // Closed without printing: nothing at all.
        {false, false, false, false, -1, 0, nullptr},
        // No page switched on: no blank sheet, a message instead.
        {true, true, false, false, -1, 0, "There is nothing to print."},
        {true, false, true, false, -1, 0, kFailed},
        {true, false, false, true, -1, 0, kFailed},
        // The second sheet fails: the job stops there.
        {true, false, false, false, 2, 1, kFailed},
    };
    for (const auto& c : cases) {
        started.host.messages.clear();
        dialogs.sheets = 0;
        dialogs.previewPrints = c.previewPrints;
        dialogs.noDevice = c.noDevice;
        dialogs.failBegin = c.failBegin;
        dialogs.failAtSheet = c.failAtSheet;
        dialogs.inPreview = [&](TPrintLayout& layout) {
            // Pages may be left from an earlier case, so they are filled up to three, and Target
            // is written both ways so that the case with no page switched on does not carry over.
            while (layout.pageCount() < 3)
                layout.addPage();
            for (int i = 0; i < layout.pageCount(); ++i)
                TDocumentEdit(editor.Document()).printPage(i)->Target = !c.allOff;
        };
        editor.Timers().fire(TPrinting::printTimerName());
        EXPECT_EQ(dialogs.sheets, c.sheets);
        EXPECT_EQ(started.host.messages.size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_TRUE(messageShown(c.message)) << c.message;
        }
        EXPECT_FALSE(printing.IsPrinting());
    }
}

TEST_F(PrintingTest, PageOutlinesShowOnTheCanvasAfterTheFirstJob)
{
    addLine();
    // Paints the editor onto a new canvas at each call and counts the blue dash-dot-dot
    // rectangles, so the counts do not add up between calls.
    const auto outlines = [&] {
        TRecordingCanvas canvas(800, 600);
        editor.pboxPaint(canvas);
        int count = 0;
        for (const TCanvasEntry* e : canvas.entriesOf(TCanvasCall::DrawRect))
            count += e->Color == 0xFF0000FF && e->Dash == TStrokeDash::DashDotDot;
        return count;
    };
    EXPECT_EQ(outlines(), 0);
    // Closing the preview without printing is enough to make the outlines appear afterwards, one
    // for each of the two pages, though none show while the preview is open.
    dialogs.previewPrints = false;
    dialogs.inPreview = [&](TPrintLayout& layout) {
        layout.addPage();
        EXPECT_EQ(outlines(), 0);
    };
    editor.Timers().fire(TPrinting::printTimerName());
    EXPECT_EQ(outlines(), 2);
    editor.actShowHidePrintAreasExecute();
    EXPECT_EQ(outlines(), 0);
    editor.actShowHidePrintAreasExecute();
    printing.hidePrintAreas();
    EXPECT_EQ(outlines(), 0);
}

} // namespace
