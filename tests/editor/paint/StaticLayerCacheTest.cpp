#include "editor/StartedEditor.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/paint/StaticLayerCache.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/Selection.h"
#include "editor/view/DisplayToggles.h"
#include "platform/PainterCanvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <string>

namespace {

using TRefresh = TStaticLayerCache::TRefresh;

const QSize kCanvas(400, 300);

// Where two pictures differ: the count of differing pixels, the box around them and the largest
// difference of a channel; "same" when they do not.
std::string differences(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    int count = 0, most = 0;
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == q)
                continue;
            ++count;
            box |= QRect(x, y, 1, 1);
            for (int shift : {0, 8, 16, 24})
                most = std::max(most, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
        }
    }
    if (count == 0)
        return "same";
    return std::to_string(count) + " pixels in (" + std::to_string(box.left()) + ", " +
           std::to_string(box.top()) + ") - (" + std::to_string(box.right()) + ", " +
           std::to_string(box.bottom()) + "), by up to " + std::to_string(most);
}

// A few shapes of every stroke the static layers paint (solid, dashed, a circle, a selected
// line with its handles) over the grid. At 8 pixels per mm and whole-pixel offsets their canvas
// points are exact, so a moved picture can match a new one bit for bit.
class StaticLayerCacheTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        editor().pboxResize(kCanvas.width(), kCanvas.height());
        editor().View().setScale({8, 8});
        addLine({2, 3}, {31, 17}, TStrokeDash::Solid);
        addLine({-4, 25}, {38, 1.5f}, TStrokeDash::Dash);
        auto circle = newTestShape(0xFFFFA500u);
        circle->drawEllipsePath({20, 14}, 13, 9);
        addThroughEdit(editor(), std::move(circle));
        TKV_Path& selected = addLine({5, 26}, {36, 27.5f}, TStrokeDash::Solid);
        TDocumentEdit(editor().Document()).mark(selected.ID())->SetSelected(true);
    }

    TEditor& editor() { return *m_started.editor; }
    TCanvasPainter& painter() { return editor().Painter(); }

    TKV_Path& addLine(TPointF a, TPointF b, TStrokeDash dash)
    {
        auto line = std::make_unique<TKV_Path>(0, 0xFF00FFFFu, 1.5f, dash, -1);
        line->drawLinePath(a, b);
        return addThroughEdit(editor(), std::move(line));
    }

    // The static layers painted straight onto a canvas for the view as it is.
    QImage paintedAnew()
    {
        QImage image(kCanvas, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        TPainterCanvas canvas(imagePainter);
        if (painter().LiveUnderlay())
            painter().paintAboveUnderlay(canvas);
        else
            painter().paintStaticLayers(canvas);
        return image;
    }

    void moveViewBy(TPointF delta)
    {
        editor().View().setOffset(editor().View().Offset() + delta);
    }

    TStartedEditor m_started;
};

TEST_F(StaticLayerCacheTest, APictureMovedWithThePanMatchesOnePaintedAnew)
{
    for (const bool underlayLive : {false, true}) {
        SCOPED_TRACE(underlayLive ? "above a live underlay" : "all static layers");
        painter().setLiveUnderlay(underlayLive);
        editor().View().setOffset({40, 30});
        TStaticLayerCache cache;
        ASSERT_EQ(cache.update(painter(), kCanvas, 1.0), TRefresh::Painted);
        // Right, up, both ways at once, by an odd count of pixels against the grid's dashes.
        for (const TPointF delta : {TPointF(7, 0), TPointF(0, -5), TPointF(-13, 9), TPointF(3, 3),
                                    TPointF(-1, -22)}) {
            moveViewBy(delta);
            ASSERT_EQ(cache.update(painter(), kCanvas, 1.0), TRefresh::Moved);
            EXPECT_EQ(differences(cache.image(), paintedAnew()), "same")
                << "after a move by " << delta.x << ", " << delta.y;
        }
    }
}

TEST_F(StaticLayerCacheTest, AChangedDrawingIsPaintedOverTheKeptBackgroundAndGrid)
{
    TStaticLayerCache cache;
    ASSERT_EQ(cache.update(painter(), kCanvas, 1.0), TRefresh::Painted);
    EXPECT_EQ(differences(cache.image(), paintedAnew()), "same");
    addLine({1, 1}, {30, 30}, TStrokeDash::Solid);
    ASSERT_EQ(cache.update(painter(), kCanvas, 1.0), TRefresh::Painted);
    EXPECT_EQ(differences(cache.image(), paintedAnew()), "same");
    // A display setting of the base: the grid goes.
    editor().Display().actShowHideGridExecute();
    ASSERT_EQ(cache.update(painter(), kCanvas, 1.0), TRefresh::Painted);
    EXPECT_EQ(differences(cache.image(), paintedAnew()), "same");
}

TEST_F(StaticLayerCacheTest, PaintsAgainWhenMoreThanTheOffsetChanged)
{
    TStaticLayerCache cache;
    ASSERT_EQ(cache.update(painter(), kCanvas, 1.0), TRefresh::Painted);
    EXPECT_EQ(cache.update(painter(), kCanvas, 1.0), TRefresh::Kept);

    painter().repaintCanvas(); // the drawing or a display setting changed
    EXPECT_EQ(cache.update(painter(), kCanvas, 1.0), TRefresh::Painted);

    moveViewBy({0.5f, 0}); // not whole pixels
    EXPECT_EQ(cache.update(painter(), kCanvas, 1.0), TRefresh::Painted);
    moveViewBy({float(kCanvas.width()), 0}); // nothing of the picture stays
    EXPECT_EQ(cache.update(painter(), kCanvas, 1.0), TRefresh::Painted);
    moveViewBy({0, 1}); // one pixel at twice the resolution is two
    EXPECT_EQ(cache.update(painter(), kCanvas, 1.0), TRefresh::Moved);
    EXPECT_EQ(cache.update(painter(), kCanvas, 2.0), TRefresh::Painted);
    moveViewBy({0, 0.5f});
    EXPECT_EQ(cache.update(painter(), kCanvas, 2.0), TRefresh::Moved);

    editor().View().setScale({12, 12});
    EXPECT_EQ(cache.update(painter(), kCanvas, 2.0), TRefresh::Painted);
    EXPECT_EQ(cache.update(painter(), QSize(300, 300), 2.0), TRefresh::Painted);
    painter().setLiveUnderlay(true);
    EXPECT_EQ(cache.update(painter(), QSize(300, 300), 2.0), TRefresh::Painted);
}

TEST_F(StaticLayerCacheTest, PansAndZoomsKeepTheDrawingsRevisionAndEditsMoveIt)
{
    const quint64 before = editor().StaticRevision();
    const TPointF offset = editor().View().Offset();
    const TPointF scale = editor().View().Scale();
    editor().pboxMouseMove({}, 200, 150);
    editor().pboxMouseWheel({}, 120); // zoom
    editor().pboxMouseWheel(TShiftState(TShiftStateFlag::Shift), 120); // pan
    editor().pboxMouseDown(TMouseButton::Right, TShiftState(TShiftStateFlag::Right), 200, 150);
    editor().pboxMouseMove(TShiftState(TShiftStateFlag::Right), 230, 170);
    editor().pboxMouseUp(TMouseButton::Right, {}, 230, 170);
    editor().actResetViewExecute(); // View All
    EXPECT_NE(editor().View().Scale(), scale);
    EXPECT_NE(editor().View().Offset(), offset);
    EXPECT_EQ(editor().StaticRevision(), before);

    // The same wheel with Alt changes the selection's thickness: the drawing changed.
    editor().pboxMouseWheel(TShiftState(TShiftStateFlag::Alt), 120);
    EXPECT_GT(editor().StaticRevision(), before);
}

// The level of detail leaves a drawing at a working zoom as it was.
TEST_F(StaticLayerCacheTest, LevelOfDetailPaintsTheSamePixelsAtAWorkingZoom)
{
    const QImage detailed = paintedAnew();
    painter().setLevelOfDetail(false);
    EXPECT_EQ(differences(paintedAnew(), detailed), "same");
}

} // namespace
