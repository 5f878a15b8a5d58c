#include "exchange/backdrops/BackdropsFixture.h"

#include "editor/view/ViewTransform.h"
#include "platform/PainterCanvas.h"
#include "platform/RecordingCanvas.h"

namespace {

class BackdropPaintTest : public BackdropsFixture {
  protected:
    void SetUp() override
    {
        BackdropsFixture::SetUp();
        // 1 mm = 2 pixels; the image (300 x 200 px at 300 dpi) is 50.8 x 33.9 pixels.
        editor->View().setScale({2.0f, 2.0f});
        editor->View().setOffset({0.0f, 0.0f});
        ASSERT_NE(backdrops->addBackdropFromFile(QString(), imageFile(QStringLiteral("a.png"))),
                  nullptr);
        backdrop(0).setLeftTop({10.0f, 10.0f});
        backdrops->tbOpacityChange(100);
    }

    QImage paint()
    {
        QImage image(200, 150, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        TPainterCanvas canvas(painter);
        editor->pboxPaint(canvas);
        return image;
    }

    std::vector<const TCanvasEntry*> recordedImages(TRecordingCanvas& canvas)
    {
        editor->pboxPaint(canvas);
        return canvas.entriesOf(TCanvasCall::DrawImage);
    }
};

// The image lies under the drawing at its place; "Opacity:" unchecked leaves it out.
TEST_F(BackdropPaintTest, ImageIsPaintedWhileSwitchedOn)
{
    editor->actShowHideGridExecute();
    EXPECT_EQ(paint().pixelColor(30, 30), QColor(Qt::red));
    backdrops->tbOpacityChange(50);
    EXPECT_NEAR(paint().pixelColor(30, 30).red(), 128, 1);
    backdrops->chkOpacityChange(false);
    EXPECT_EQ(paint().pixelColor(30, 30), QColor(Qt::black));
}

// On the screen the image is drawn from a copy at its size on the canvas; turned by 90 degrees
// it hangs down from its top-left corner.
TEST_F(BackdropPaintTest, ScreenDrawsAScaledCopyTurnedAboutTheCorner)
{
    backdrop(0).setAngle(90.0f);
    TRecordingCanvas canvas(200, 150);
    const auto images = recordedImages(canvas);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]->ImageSize, QSize(51, 34));
    const QPolygonF& corners = images[0]->Points;
    EXPECT_NEAR(corners[0].x(), 20.0, 0.01);
    EXPECT_NEAR(corners[0].y(), 20.0, 0.01);
    // The top-right corner went below the top-left one.
    EXPECT_NEAR(corners[1].x(), 20.0, 0.01);
    EXPECT_NEAR(corners[1].y(), 20.0 + 50.8, 0.01);
}

// Over tracing images the grid's vertical lines are blended like the horizontal ones; over the
// plain background they may be drawn opaque.
TEST_F(BackdropPaintTest, GridBlendsOverTracingImages)
{
    const auto gridOpacities = [this] {
        TRecordingCanvas canvas(200, 150);
        editor->pboxPaint(canvas);
        std::vector<double> opacities;
        for (const TCanvasEntry* entry : canvas.entriesOf(TCanvasCall::DrawPath))
            opacities.push_back(entry->Opacity);
        return opacities;
    };
    for (const double opacity : gridOpacities())
        EXPECT_EQ(opacity, 0.4);
    backdrops->chkOpacityChange(false);
    const std::vector<double> plain = gridOpacities();
    EXPECT_NE(std::find(plain.begin(), plain.end(), 1.0), plain.end());
}

} // namespace
