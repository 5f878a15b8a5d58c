/*
 * Paints tile marks, check scales, preview pages and whole sheets onto a canvas that records its
 * calls, then compares the recorded lines, fills and texts with expected values. A fixture
 * prepares a laid-out A4 page without an editor for the single painting steps, while the last test
 * needs a started editor because it paints a complete sheet. Where the view has 1 pixel per mm,
 * expected pixel values can be read as millimetres. Colours are ARGB, and page indexes count from
 * 0.
 */
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "exchange/print/PreviewPagesPainter.h"
#include "exchange/print/PrintLayout.h"
#include "exchange/print/PrintPagePainter.h"
#include "model/drawing/ShapeList.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

constexpr TAlphaColor kRed = 0xFFFF0000;

TEST(PrintPagePainterTest, TileMarksCrossEachEdgeNearTheCorners)
{
    // 1 pixel per mm, the page from (0, 0) to (100, 200) mm.
    TViewTransform view;
    view.setScale({1, 1});
    const TRectF page{0, 0, 100, 200};
    // The first and last marks sit half the overlap away from a corner and are centred on the edge
    // they cross: overlap 10 gives 5, and with length 20 the first starts at (-10, 5) and the last
    // ends at (95, 210).
    const struct {
        double overlap;
        double length, fromCorner;
    } cases[] = {{10, 20, 5}, {2, 16, 1}, {20, 32, 10}};
    for (const auto& c : cases) {
        TRecordingCanvas canvas;
        drawTileMarks(canvas, view, page, c.overlap);
        const auto lines = canvas.entriesOf(TCanvasCall::DrawLine);
        // Ends the test on a wrong count, since front() and back() below need a list that is not
        // empty.
        ASSERT_EQ(lines.size(), 8u);
        for (const TCanvasEntry* line : lines) {
            EXPECT_EQ(line->Color, kRed);
            const QRectF box = line->Bounds;
            EXPECT_DOUBLE_EQ(std::max(box.width(), box.height()), c.length);
        }
        // The first crosses the left edge near the top, the last the bottom edge near the right.
        EXPECT_EQ(lines.front()->Points[0], QPointF(-c.length / 2, c.fromCorner));
        EXPECT_EQ(lines.back()->Points[1], QPointF(100 - c.fromCorner, 200 + c.length / 2));
        EXPECT_EQ(canvas.strokeColor(), 0xFF000000u);
    }
}

// The 15 mm margins leave 180 x 267 mm of the A4 sheet to print on. Project, boundary and paper
// are set before layout() is called.
struct PrintedPageTest : ::testing::Test {
    TShapeList drawing;
    TPrintLayout layout;

    PrintedPageTest()
    {
        drawing.clearPrintPagesInfo();
        layout.setProject(&drawing);
        layout.setBoundary({0, 0, 100, 100});
        layout.setPaper({210, 297, 15, 15, 15, 15});
        layout.layout(210, 297);
    }
};

TEST_F(PrintedPageTest, PrinterViewPutsThePageOriginAtTheMarginCorner)
{
    // The page starts away from zero, so a view that ignored the offset would miss the margin
    // corner: 15 mm at 10 pixels per mm is 150 pixels, times the calibration.
    layout.setPageOffset(0, {20, 30});
    layout.setPrintCalibration({101, 99});
    // A4 at 10 pixels per mm.
    const TViewTransform view = printerView(layout, 0, {10, 10});
    const TPointF cal = layout.CalibrationRatio();
    EXPECT_FLOAT_EQ(view.Scale().x, 10 * cal.x);
    EXPECT_FLOAT_EQ(view.Scale().y, 10 * cal.y);
    const TPointF corner = view.realToScreen(layout.getOffsetRealPt(0));
    EXPECT_NEAR(corner.x, 15 * 10 * cal.x, 1e-3);
    EXPECT_NEAR(corner.y, 15 * 10 * cal.y, 1e-3);
}

TEST_F(PrintedPageTest, CheckScaleSitsAtItsCornerAndNoneDrawsNothing)
{
    TViewTransform view;
    view.setScale({1, 1});
    // The printable area is 180 x 267 mm from (0, 0); the corners lie 5 mm outside it.
    const QPointF corners[] = {{185, 272}, {-5, 272}, {-5, -5}, {185, -5}};
    // Positions 0 to 3 run clockwise from the bottom right corner to the top right one; 4 means no
    // scale and has to leave the loop before it is used as an index into the four corners.
    for (int pos = 0; pos <= 4; ++pos) {
        drawing.printPage(0)->ScalePos = pos;
        TRecordingCanvas canvas;
        drawCheckScale(canvas, view, layout, 0);
        const auto lines = canvas.entriesOf(TCanvasCall::DrawLine);
        if (pos == 4) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        // Two 100 mm lines and eleven ticks on each.
        ASSERT_EQ(lines.size(), 24u);
        EXPECT_EQ(lines[0]->Points[0], corners[pos]);
        EXPECT_DOUBLE_EQ(lines[0]->Bounds.width(), 100);
        EXPECT_DOUBLE_EQ(lines[1]->Bounds.height(), 100);
        EXPECT_FLOAT_EQ(lines[0]->Thickness, 3);
    }
}

TEST_F(PrintedPageTest, PreviewShowsPagesOffForPrintingRedAndCrossed)
{
    layout.addPage();
    layout.flipTarget(1);
    // Without a scale the second page adds just its cross line, so the total is 2 + 2 * 10 + 1 =
    // 23.
    drawing.printPage(1)->ScalePos = 4;
    TRecordingCanvas canvas;
    paintPreviewPages(canvas, layout);
    const auto fills = canvas.entriesOf(TCanvasCall::FillRect);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0]->Color, 0xFF0000FFu);
    EXPECT_EQ(fills[1]->Color, kRed);
    EXPECT_EQ(fills[1]->Bounds, layout.pageRectOnPreview(1));
    const auto texts = canvas.entriesOf(TCanvasCall::FillText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1]->Text, QStringLiteral("#2"));
    // Page 1: its scale sketch (2 lines, 10 ticks each); page 2: no scale, one cross.
    const auto lines = canvas.entriesOf(TCanvasCall::DrawLine);
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines.back()->Points[0], layout.pageRectOnPreview(1).topLeft());
}

TEST(PrintedSheetTest, TilingAndPrintingInsideTheAreaMaskTheMarginsAndOnlyTilesAreMarked)
{
    TStartedEditor started;
    TPrintLayout layout;
    TDocumentEdit(started.editor->Document()).clearPrintPagesInfo();
    layout.setProject(&started.editor->Document());
    layout.setPaper({210, 297, 15, 15, 15, 15});
    layout.layout(210, 297);
    // Tiling masks the margins even when printing into them is allowed, as the last row shows; its
    // eight red lines are the tile marks.
    const struct {
        bool tile, intoMargin;
        int whiteFills, redLines;
    } cases[] = {{false, true, 0, 0}, {false, false, 4, 0}, {true, true, 4, 8}};
    for (const auto& c : cases) {
        layout.Options().chkTilePrint = c.tile;
        layout.Options().chkPrintIntoMergin = c.intoMargin;
        // An A4 sheet at 10 pixels per mm; a new canvas for each case keeps the counts apart.
        TRecordingCanvas sheet(2100, 2970);
        paintPrintPage(*started.editor, layout, 0, sheet, {10, 10});
        int whiteFills = 0;
        for (const TCanvasEntry* fill : sheet.entriesOf(TCanvasCall::FillRect))
            whiteFills += fill->Color == 0xFFFFFFFFu;
        int redLines = 0;
        for (const TCanvasEntry* line : sheet.entriesOf(TCanvasCall::DrawLine))
            redLines += line->Color == kRed;
        EXPECT_EQ(whiteFills, c.whiteFills) << c.tile << c.intoMargin;
        EXPECT_EQ(redLines, c.redLines) << c.tile << c.intoMargin;
        // The check scale: two lines and 22 ticks, in black.
        EXPECT_EQ(int(sheet.entriesOf(TCanvasCall::DrawLine).size()) - redLines, 24);
    }
}

} // namespace
