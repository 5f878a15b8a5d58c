#include "exchange/print/PreviewPageDrag.h"
#include "exchange/print/PrintCalibration.h"
#include "exchange/print/PrintLayout.h"
#include "model/drawing/ShapeList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A4 portrait with 15 mm margins: a printable area of 180 x 267 mm.
TPaperSetup a4Portrait()
{
    TPaperSetup paper;
    paper.PageWidth = 210.0f;
    paper.PageHeight = 297.0f;
    return paper;
}

// A layout over a drawing with one page, laid out at 2 preview pixels per mm.
struct PrintLayoutTest : ::testing::Test {
    TShapeList drawing;
    TPrintLayout layout;

    PrintLayoutTest()
    {
        drawing.clearPrintPagesInfo();
        layout.setProject(&drawing);
        layout.setBoundary({0, 0, 100, 50});
        layout.setPaper(a4Portrait());
        EXPECT_TRUE(layout.layout(420, 594));
        EXPECT_DOUBLE_EQ(layout.PixelsPerMm(), 2.0);
    }

    std::vector<int> scalePositions() const
    {
        std::vector<int> positions;
        for (const TPrintPage& page : drawing.PrintPages())
            positions.push_back(page.ScalePos);
        return positions;
    }
};

TEST(PrintCalibrationTest, FactorsFollowTheOrientationAndStayInTheSettingsRange)
{
    const TPaperSetup portrait = a4Portrait();
    TPaperSetup landscape;
    landscape.PageWidth = 297.0f;
    landscape.PageHeight = 210.0f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        TPointF measured;
        TPaperSetup paper;
        double calX, calY;
    } cases[] = {
        {{100, 100}, portrait, 1.0, 1.0},
        {{101, 99}, portrait, 100.0 / 101, 100.0 / 99},
        {{101, 99}, landscape, 100.0 / 99, 100.0 / 101},
        // Stored values the settings dialog would not take are kept within 50..150 mm.
        {{0, 1000}, portrait, 2.0, 100.0 / 150},
        {{nan, -5}, portrait, 2.0, 2.0},
    };
    for (const auto& c : cases) {
        const TPointF cal = calibrationFactors(c.measured, c.paper);
        EXPECT_NEAR(cal.x, c.calX, 1e-6);
        EXPECT_NEAR(cal.y, c.calY, 1e-6);
    }
}

TEST(PrintLayoutFitTest, TheRegionShownIsAtLeastThePaperAndEmptySurfacesLayNothingOut)
{
    TShapeList drawing;
    drawing.clearPrintPagesInfo();
    TPrintLayout layout;
    layout.setProject(&drawing);
    const struct {
        TRectF boundary;
        double width, height;
        bool laidOut;
        double pixelsPerMm;
    } cases[] = {
        // Smaller than A4 landscape: laid out for 297 x 210 mm.
        {{0, 0, 50, 40}, 594, 840, true, 2.0},
        // Larger: for the boundary.
        {{-100, 0, 500, 100}, 600, 840, true, 1.0},
        {{0, 0, 50, 40}, 0, 840, false, 0.0},
        {{0, 0, 50, 40}, 594, -1, false, 0.0},
    };
    for (const auto& c : cases) {
        TPrintLayout fresh;
        fresh.setProject(&drawing);
        fresh.setBoundary(c.boundary);
        EXPECT_EQ(fresh.layout(c.width, c.height), c.laidOut);
        EXPECT_DOUBLE_EQ(fresh.PixelsPerMm(), c.pixelsPerMm);
    }
    // Without a drawing nothing is laid out; page origins then fall back to the region's corner.
    TPrintLayout empty;
    EXPECT_FALSE(empty.layout(800, 600));
    EXPECT_EQ(empty.getOffsetRealPt(0), TPointF(0, 0));
    EXPECT_EQ(empty.pageCount(), 0);
}

TEST_F(PrintLayoutTest, CalibrationWidensThePageRectangle)
{
    EXPECT_EQ(layout.PrintAreaRect(), QRectF(0, 0, 360, 534));
    // A measured 102 mm across: the page covers 2% more of the drawing.
    layout.setPrintCalibration({102, 100});
    EXPECT_NEAR(layout.PrintAreaRect().width(), 360 * 1.02, 1e-3);
    EXPECT_NEAR(layout.getPrintPageRect(0).width(), 180 * 1.02, 1e-3);
    EXPECT_NEAR(layout.getPrintPageRect(0).height(), 267, 1e-3);
    // Margins wider than the paper leave an empty area instead of a negative one.
    TPaperSetup narrow = a4Portrait();
    narrow.MarginLeft = narrow.MarginRight = 120;
    layout.setPaper(narrow);
    EXPECT_EQ(layout.PrintAreaRect().width(), 0.0);
    EXPECT_EQ(layout.findPageAt({0, 10}), -1);
}

TEST_F(PrintLayoutTest, PageOriginsAreTheOffsetsInDrawingMillimetres)
{
    layout.setBoundary({-10, 20, 100, 50});
    layout.setPageOffset(0, {50, 30});
    EXPECT_EQ(layout.getOffsetRealPt(0), TPointF(15, 35));
    const TRectF page = layout.getPrintPageRect(0);
    EXPECT_FLOAT_EQ(page.Left, 15);
    EXPECT_FLOAT_EQ(page.Bottom, 35 + 267);
}

TEST_F(PrintLayoutTest, ScalePositionCycleSkipsNoneOnTheOnlyPageWithAScale)
{
    std::vector<int> seen;
    for (int click = 0; click < 5; ++click) {
        layout.cycleScalePos(0);
        seen.push_back(drawing.printPage(0)->ScalePos);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_TRUE(drawing.IsChanged());

    // With a second page showing a scale, the first may show none; then the second may not.
    layout.addPage();
    drawing.printPage(0)->ScalePos = 3;
    layout.cycleScalePos(0);
    EXPECT_EQ(scalePositions(), (std::vector<int>{4, 0}));
    drawing.printPage(1)->ScalePos = 3;
    layout.cycleScalePos(1);
    EXPECT_EQ(scalePositions(), (std::vector<int>{4, 0}));
}

TEST_F(PrintLayoutTest, RemovingTheLastScaledPageGivesTheNewLastPageAScale)
{
    EXPECT_FALSE(layout.removePage());
    layout.addPage();
    layout.addPage();
    drawing.printPage(0)->ScalePos = 4;
    drawing.printPage(1)->ScalePos = 4;
    drawing.printPage(2)->ScalePos = 2;
    drawing.setIsChanged(false);
    EXPECT_TRUE(layout.removePage());
    EXPECT_EQ(scalePositions(), (std::vector<int>{4, 0}));
    EXPECT_TRUE(drawing.IsChanged());
    EXPECT_TRUE(layout.removePage());
    EXPECT_FALSE(layout.removePage());
    EXPECT_EQ(layout.pageCount(), 1);
}

TEST_F(PrintLayoutTest, PagePlusPlacesTheNewPageBesideTheLastOrIntoTheGrid)
{
    layout.setPageOffset(0, {10, 20});
    layout.addPage();
    ASSERT_EQ(layout.pageCount(), 2);
    EXPECT_EQ(layout.pageOffset(1), QPointF(370, 20));
    EXPECT_TRUE(drawing.printPage(1)->Target);
    EXPECT_EQ(drawing.printPage(1)->ScalePos, 0);

    layout.Options().chkTilePrint = true;
    layout.Options().nbPreview_TileX = 1;
    layout.addPage();
    // One tile across: the new page goes below the one before, overlapping by 10 mm (20 px).
    EXPECT_EQ(layout.pageOffset(2), QPointF(10, 20 + 2 * (534 - 20)));
}

TEST_F(PrintLayoutTest, TwoByTwoTilesOverlapByTheOverlapLength)
{
    layout.Options().chkTilePrint = true;
    layout.Options().nbPreview_TileX = 2;
    layout.Options().nbTileOverlapLen = 10;
    for (int i = 0; i < 3; ++i)
        layout.addPage();
    const auto overlapOf = [&](int a, int b, bool across) {
        const TRectF ra = layout.getPrintPageRect(a);
        const TRectF rb = layout.getPrintPageRect(b);
        return across ? ra.Right - rb.Left : ra.Bottom - rb.Top;
    };
    for (const double overlap : {10.0, 0.0, 20.0}) {
        layout.Options().nbTileOverlapLen = overlap;
        layout.resetTile();
        EXPECT_NEAR(overlapOf(0, 1, true), overlap, 1e-3);
        EXPECT_NEAR(overlapOf(2, 3, true), overlap, 1e-3);
        EXPECT_NEAR(overlapOf(0, 2, false), overlap, 1e-3);
        EXPECT_NEAR(overlapOf(1, 3, false), overlap, 1e-3);
        EXPECT_FLOAT_EQ(layout.getPrintPageRect(0).Left, layout.getPrintPageRect(2).Left);
    }
    // Moving the first page moves the grid.
    layout.setPageOffset(0, {100, 50});
    EXPECT_EQ(layout.pageOffset(3), QPointF(100 + 360 - 40, 50 + 534 - 40));
}

TEST_F(PrintLayoutTest, FindPageAtTakesTheHighestPageAndExcludesTheFarEdges)
{
    layout.addPage();
    layout.setPageOffset(1, {100, 0});
    const struct {
        QPointF at;
        int page;
    } cases[] = {{{0, 0}, 0},     {{99, 10}, 0},   {{100, 10}, 1}, {{459.9, 533.9}, 1},
                 {{460, 10}, -1}, {{50, 534}, -1}, {{-0.1, 5}, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(layout.findPageAt(c.at), c.page) << c.at.x() << "," << c.at.y();
}

TEST_F(PrintLayoutTest, MouseDragsClicksAndSwitchesPages)
{
    layout.addPage();
    layout.setPageOffset(1, {400, 0});
    drawing.setIsChanged(false);
    TPreviewPageDrag mouse(layout);

    // Right click: page 2 is off, the drawing is not changed.
    EXPECT_TRUE(mouse.press(true, {410, 10}));
    EXPECT_FALSE(drawing.printPage(1)->Target);
    EXPECT_FALSE(mouse.release(false, {410, 10}));
    EXPECT_FALSE(drawing.IsChanged());

    // A drag moves the page under the pointer by the pointer's way.
    mouse.press(false, {420, 30});
    EXPECT_TRUE(mouse.move({450, 80}));
    EXPECT_TRUE(mouse.release(true, {450, 80}));
    EXPECT_EQ(layout.pageOffset(1), QPointF(430, 50));
    EXPECT_EQ(drawing.printPage(1)->ScalePos, 0);
    EXPECT_TRUE(drawing.IsChanged());
    EXPECT_FALSE(mouse.move({500, 500}));

    // A click without moving steps the scale; outside every page nothing happens.
    mouse.press(false, {440, 60});
    mouse.release(true, {440.5, 60});
    EXPECT_EQ(drawing.printPage(1)->ScalePos, 1);
    EXPECT_FALSE(mouse.press(false, {1000, 1000}));
    EXPECT_FALSE(mouse.release(true, {1000, 1000}));

    // While tiling, a drag on any page moves the first one and the grid follows.
    layout.Options().chkTilePrint = true;
    layout.resetTile();
    const QPointF first = layout.pageOffset(0);
    mouse.press(false, layout.pageOffset(1) + QPointF(5, 5));
    mouse.move(layout.pageOffset(1) + QPointF(15, 25));
    mouse.release(true, layout.pageOffset(1));
    EXPECT_EQ(layout.pageOffset(0), first + QPointF(10, 20));
}

} // namespace
