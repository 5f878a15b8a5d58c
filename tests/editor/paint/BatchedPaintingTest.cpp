#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentReplace.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "platform/PainterCanvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <string>

namespace {

// The largest difference of a channel between two pictures, and where it is.
std::string largestDifference(const QImage& a, const QImage& b, int* most)
{
    *most = 0;
    std::string where = "nowhere";
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int shift : {0, 8, 16, 24}) {
                const int d = std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF));
                if (d > *most) {
                    *most = d;
                    // Appended piece by piece: "(" + std::string trips a false -Wrestrict of
                    // GCC 12 at -O2.
                    where = std::string("(")
                                .append(std::to_string(x))
                                .append(", ")
                                .append(std::to_string(y))
                                .append(")");
                }
            }
        }
    }
    return where;
}

class BatchedPaintingTest : public ::testing::Test {
  protected:
    TEditor& editor() { return *m_started.editor; }

    QImage painted(bool batched, double pixelRatio = 1.0)
    {
        editor().Painter().setBatchedPainting(batched);
        QImage image(QSize(editor().CanvasWidth(), editor().CanvasHeight()) * pixelRatio,
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        TPainterCanvas canvas(imagePainter);
        editor().pboxPaint(canvas);
        return image;
    }

    TStartedEditor m_started;
};

// A grid of a line every few pixels or closer, stroked over a repeated band, gives the picture of
// its lines stroked in full: at spacings that fall between pixels, with dashes in every phase, on
// both backgrounds, and over a canvas size that the band does not divide.
TEST_F(BatchedPaintingTest, ADenseGridMatchesItsLinesStrokedInFull)
{
    editor().pboxResize(803, 611);
    const struct {
        float scale;
        TPointF offset;
    } cases[] = {
        {0.1f, {0, 0}},        {0.1f, {3.3f, -7.7f}},  {0.137f, {11.6f, 5.25f}},
        {0.25f, {-0.5f, 2.9f}}, {0.31f, {401.2f, 17.4f}},
    };
    for (const bool dark : {true, false}) {
        editor().Display().setBackgroundMode(dark);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(dark ? "dark " : "light ") + std::to_string(c.scale) + " at " +
                         std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y));
            editor().View().setScale({c.scale, c.scale});
            editor().View().setOffset(c.offset);
            editor().Painter().repaintView();
            // On a high-density screen too, where the band must not be stretched.
            for (const double ratio : {1.0, 2.0}) {
                const QImage banded = painted(true, ratio);
                const QImage inFull = painted(false, ratio);
                int most = 0;
                const std::string where = largestDifference(banded, inFull, &most);
                // Compositing the band rounds once more than stroking in place.
                EXPECT_LE(most, 2) << "at " << where << " pixel ratio " << ratio;
            }
        }
    }
}

// Thousands of intersection marks, stamped from one painted mark of each colour, give the picture
// of every mark painted in full: marks crowding onto one pixel and marks apart, at places between
// pixels, on a high-density screen too.
TEST_F(BatchedPaintingTest, ThousandsOfIntersectionMarksMatchThemPaintedInFull)
{
    editor().pboxResize(640, 480);
    {
        TDocumentReplace open(editor().Document(), TDocumentReplace::open());
        for (int k = 0; k < 80; ++k) {
            const float at = 3.7f * float(k);
            auto across = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 0.3f, TStrokeDash::Solid, -1);
            across->drawLinePath({-1, at}, {300, at + 0.3f});
            open.drawing().add(std::move(across), 0);
            auto down = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 0.3f, TStrokeDash::Solid, -1);
            down->drawLinePath({at + 0.05f, -1}, {at - 0.4f, 300});
            open.drawing().add(std::move(down), 0);
        }
        open.renumber();
        open.findIntersections();
        open.finish();
    }
    ASSERT_GE(editor().Document().Intersections().Count(), 6000);
    editor().Display().setShow_intersections(true);
    for (const float scale : {0.37f, 1.9f}) { // about 1 and 7 pixels between marks
        SCOPED_TRACE("scale " + std::to_string(scale));
        editor().View().setScale({scale, scale});
        editor().View().setOffset({3.3f, 2.6f});
        editor().Painter().repaintView();
        for (const double ratio : {1.0, 2.0}) {
            const QImage stamped = painted(true, ratio);
            const QImage inFull = painted(false, ratio);
            int most = 0;
            const std::string where = largestDifference(stamped, inFull, &most);
            // A stamp sits within a sixteenth of a pixel of its mark: its rim differs a little.
            EXPECT_LE(most, 48) << "at " << where << " pixel ratio " << ratio;
            // Painted again with the same marks, from the kept picture.
            EXPECT_EQ(painted(true, ratio), stamped) << "pixel ratio " << ratio;
        }
    }
}

} // namespace
