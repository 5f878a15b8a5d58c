/*
 * Draws through the two canvases and checks what comes out. The painter canvas paints into a small
 * white image whose pixels are then sampled, well inside or outside the expected shapes so that
 * smoothed edges do not matter. The recording canvas keeps the calls as data, which allows exact
 * comparison of order, state and transformed geometry. Both are driven by the same kind of
 * sequence: set colours, stroke and view transform, then draw with whatever is set at that moment.
 */
#include "platform/PainterCanvas.h"
#include "platform/RecordingCanvas.h"

#include "common/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Alpha is the highest byte, followed by red, green and blue, so 0xFF at the front means opaque.
constexpr TAlphaColor kRed = 0xFFFF0000u;
constexpr TAlphaColor kBlue = 0xFF0000FFu;
constexpr TAlphaColor kGreen = 0xFF00FF00u;

// A white 100 x 100 image painted through a TPainterCanvas.
class PainterCanvasTest : public ::testing::Test {
  protected:
    PainterCanvasTest() : image(100, 100, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::white);
    }

    // The painter and the canvas live for one call, so painting has ended before a pixel is read,
    // and no colour, stroke or transform carries over to the next call. The image does carry over,
    // which is why loops that paint refill it.
    void paint(const std::function<void(TCanvas&)>& draw)
    {
        QPainter painter(&image);
        TPainterCanvas canvas(painter);
        draw(canvas);
    }

    QColor at(int x, int y) const { return image.pixelColor(x, y); }
    // An exact comparison: even a faint trace of colour makes a pixel count as painted.
    bool isWhite(int x, int y) const { return at(x, y) == QColor(Qt::white); }
    bool isRed(int x, int y) const
    {
        const QColor c = at(x, y);
        // Leaves some room for blending, but a half-covered edge pixel over white has far too much
        // green and blue to pass.
        return c.red() > 230 && c.green() < 25 && c.blue() < 25;
    }
    bool allWhite() const
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!isWhite(x, y))
                    return false;
        return true;
    }

    QImage image;
};

TEST_F(PainterCanvasTest, LineShowsItsColourOnlyUnderIt)
{
    paint([](TCanvas& c) {
        c.setStrokeColor(kRed);
        c.setStrokeThickness(3);
        c.DrawLine(QPointF(0, 50), QPointF(100, 50));
    });
    // A stroke of 3 around y = 50 covers 48.5 to 51.5, so rows 49 and 50 are fully painted while
    // rows 48 and 51 are just half covered. The samples keep clear of those two.
    EXPECT_TRUE(isRed(10, 50));
    EXPECT_TRUE(isRed(90, 49));
    EXPECT_TRUE(isWhite(50, 45));
    EXPECT_TRUE(isWhite(50, 55));
}

// The canvas hands pen and brush to the painter only on change: every switch must still land.
TEST_F(PainterCanvasTest, StateChangesBetweenCallsReachThePainter)
{
    paint([](TCanvas& c) {
        c.setStrokeThickness(4);
        c.setStrokeColor(kRed);
        c.DrawLine(QPointF(0, 10), QPointF(100, 10));
        c.setStrokeColor(kBlue);
        c.DrawLine(QPointF(0, 30), QPointF(100, 30));
        c.setFillColor(kGreen);
        c.FillRect(QRectF(0, 45, 100, 10));
        // QPainter writes text with its pen, and the text takes the fill colour. The blue stroke
        // pen therefore has to be put back for the rectangle that follows, although no stroke
        // setter is called in between.
        c.FillText(QRectF(0, 0, 10, 10), QStringLiteral("."), QString(), 8, TTextAlign::Leading,
                   TTextAlign::Leading);
        c.DrawRect(QRectF(20, 70, 60, 20)); // still blue, not filled
        c.setFillColor(kRed);
        c.FillEllipse(QRectF(90, 90, 8, 8));
    });
    EXPECT_TRUE(isRed(50, 10));
    EXPECT_EQ(at(50, 30), QColor(Qt::blue));
    EXPECT_EQ(at(50, 50), QColor(Qt::green));
    EXPECT_EQ(at(50, 70), QColor(Qt::blue));
    // The middle of the outlined rectangle. It would be green if the brush of the earlier fill
    // were still active.
    EXPECT_TRUE(isWhite(50, 80));
    EXPECT_TRUE(isRed(94, 94));
}

TEST_F(PainterCanvasTest, StrokeWithoutThicknessDrawsNothingButFillsStillPaint)
{
    // Zero, negative, not-a-number and infinite thickness all count as no stroke. QPainter itself
    // would draw a pen of width 0 as a one-pixel line, so the canvas has to hold such calls back.
    for (float thickness : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(thickness);
        paint([thickness](TCanvas& c) {
            c.setStrokeColor(kRed);
            c.setStrokeThickness(thickness);
            c.DrawLine(QPointF(0, 50), QPointF(100, 50));
            c.DrawRect(QRectF(10, 10, 80, 80));
            c.DrawEllipse(QRectF(10, 10, 80, 80));
            QPainterPath p;
            p.moveTo(0, 0);
            p.lineTo(100, 100);
            c.DrawPath(p);
        });
        EXPECT_TRUE(allWhite());
    }
    paint([](TCanvas& c) {
        c.setStrokeThickness(0);
        c.setFillColor(kRed);
        c.FillRect(QRectF(40, 40, 20, 20));
    });
    EXPECT_TRUE(isRed(50, 50));
}

TEST_F(PainterCanvasTest, OpacityAndColourAlphaBlendWithTheBackground)
{
    struct Case {
        TAlphaColor color;
        double opacity;
        int expectedGreen; // red over white: green and blue show the blend
    };
    // The remaining green is 255 * (1 - alpha * opacity). For 0x80 and 0.5 that is 255 * (1 -
    // 0.502 * 0.5), about 191. An opacity of 7 counts as 1 and leaves no green.
    for (const Case& k : {Case{kRed, 0.5, 128}, Case{0x80FF0000u, 1.0, 127},
                          Case{0x80FF0000u, 0.5, 191}, Case{kRed, 0.0, 255}, Case{kRed, 7.0, 0}}) {
        SCOPED_TRACE(k.opacity);
        image.fill(Qt::white);
        paint([&k](TCanvas& c) {
            c.setFillColor(k.color);
            c.FillRect(QRectF(0, 0, 100, 100), k.opacity);
        });
        EXPECT_NEAR(at(50, 50).red(), 255, 1);
        EXPECT_NEAR(at(50, 50).green(), k.expectedGreen, 2);
        EXPECT_NEAR(at(50, 50).blue(), k.expectedGreen, 2);
    }
}

// A 4-pixel line along y = 10 from x = 0: the patterns are in units of the thickness.
TEST_F(PainterCanvasTest, DashPatternsLeaveGapsWhereThePatternSaysSo)
{
    struct Case {
        TStrokeDash dash;
        std::vector<int> on;
        std::vector<int> off;
    };
    // With a thickness of 4, a dash is three units and a dot or gap is one. DashDot paints 0 to
    // 12, skips to 16, paints to 20 and skips to 24, so pixel 17 is on and 21 is off. Custom is
    // drawn without gaps, like Solid.
    const std::vector<Case> cases = {
        {TStrokeDash::Solid, {1, 13, 22, 30}, {}},
        {TStrokeDash::Dash, {1, 10, 17, 26}, {13, 14, 29, 30}},    // 12 on, 4 off
        {TStrokeDash::Dot, {1, 2, 9, 10}, {5, 6, 13, 14}},         // 4 on, 4 off
        {TStrokeDash::DashDot, {1, 10, 17, 18}, {13, 14, 21, 22}}, // 12, 4, 4, 4
        {TStrokeDash::DashDotDot, {1, 17, 25, 33}, {13, 21, 29}},  // 12, 4, 4, 4, 4, 4
        {TStrokeDash::Custom, {1, 13, 22, 30}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(strokeDashName(k.dash).toStdString());
        image.fill(Qt::white);
        paint([&k](TCanvas& c) {
            c.setStrokeColor(kRed);
            c.setStrokeThickness(4);
            c.setStrokeDash(k.dash);
            c.DrawLine(QPointF(0, 10), QPointF(100, 10));
        });
        for (int x : k.on)
            EXPECT_TRUE(isRed(x, 10)) << "x " << x;
        for (int x : k.off)
            EXPECT_TRUE(isWhite(x, 10)) << "x " << x;
    }
}

TEST_F(PainterCanvasTest, RoundCapsReachBeyondTheEnds)
{
    paint([](TCanvas& c) {
        c.setStrokeColor(kRed);
        c.setStrokeThickness(10);
        c.DrawLine(QPointF(20, 30), QPointF(80, 30));
        c.setStrokeCap(TStrokeCap::Round);
        c.DrawLine(QPointF(20, 70), QPointF(80, 70));
    });
    // Both lines start at x = 20. With a thickness of 10 the round cap reaches 5 pixels further,
    // to x = 15, so pixel 17 is painted on the second line but not on the first, which uses the
    // default cap.
    EXPECT_TRUE(isWhite(17, 30));
    EXPECT_TRUE(isRed(17, 70));
}

TEST_F(PainterCanvasTest, TextIsWrittenInTheFillColour)
{
    paint([](TCanvas& c) {
        // The green stroke is there to be ignored: a single greenish pixel would mean that the
        // text took the stroke colour.
        c.setStrokeColor(kGreen);
        c.setFillColor(kBlue);
        c.FillText(QRectF(0, 0, 100, 100), QStringLiteral("WWW"), QStringLiteral("DejaVu Sans"), 24,
                   TTextAlign::Center, TTextAlign::Center);
    });
    int blue = 0;
    int green = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const QColor px = at(x, y);
            blue += px.blue() > 200 && px.red() < 60 && px.green() < 60;
            green += px.green() > 100 && px.red() < 60 && px.blue() < 60;
        }
    // A minimum count and not an exact one, since the precise pixels depend on how the font is
    // drawn.
    EXPECT_GT(blue, 50);
    EXPECT_EQ(green, 0);
    // Centred: the left and right margins are white.
    for (int y = 0; y < 100; ++y) {
        EXPECT_TRUE(isWhite(1, y));
        EXPECT_TRUE(isWhite(98, y));
    }
}

TEST_F(PainterCanvasTest, ViewTransformMapsMillimetresButNotTheStrokeThickness)
{
    paint([](TCanvas& c) {
        // The first point is the scale and the second the offset in pixels, so 1 becomes 1 * 10 +
        // 5 = 15 and 3 becomes 35.
        c.setViewTransform(TPointF(10, 10), TPointF(5, 5));
        c.setFillColor(kRed);
        c.FillRect(TRectF(1, 1, 3, 3)); // pixels 15..35
        c.setStrokeColor(kBlue);
        c.setStrokeThickness(1);
        // 7.05 * 10 + 5 = 75.5, and a stroke one pixel wide around it fills exactly row 75. If the
        // thickness were scaled too, the line would cover 70.5 to 80.5 and colour rows 72 and 78.
        c.DrawLine(TPointF(0, 7.05f), TPointF(9, 7.05f)); // y = 75.5, 1 pixel wide
    });
    EXPECT_TRUE(isRed(16, 16));
    EXPECT_TRUE(isRed(34, 34));
    EXPECT_TRUE(isWhite(13, 25));
    EXPECT_TRUE(isWhite(37, 25));
    EXPECT_GT(at(50, 75).blue(), 200);
    EXPECT_LT(at(50, 75).red(), 100);
    EXPECT_TRUE(isWhite(50, 72));
    EXPECT_TRUE(isWhite(50, 78));
}

TEST_F(PainterCanvasTest, ClearCoversTheWholeSurfaceWhateverTheTransform)
{
    paint([](TCanvas& c) {
        c.setViewTransform(TPointF(0.1f, 0.1f), TPointF(50, 50));
        // The colour is fully transparent, so the clear has to replace the pixels. Blending it
        // over the image would leave them white with full alpha.
        c.Clear(0x00000000u);
        c.setFillColor(kRed);
        c.FillRect(QRectF(0, 0, 100, 100)); // pixels 50..60 after the clear
    });
    // Both corners lie outside pixels 50 to 60, the area that a clear bound by the current
    // transform would reach.
    EXPECT_EQ(at(0, 0).alpha(), 0);
    EXPECT_EQ(at(99, 99).alpha(), 0);
    EXPECT_TRUE(isRed(55, 55));
}

TEST_F(PainterCanvasTest, ImagesAreStretchedIntoTheirDestination)
{
    // Left half red, right half blue.
    QImage texture(20, 10, QImage::Format_ARGB32);
    texture.fill(Qt::blue);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            texture.setPixelColor(x, y, Qt::red);
    // The draws use separate bands of the image, so each can be checked by itself: rows 0 to 20,
    // 30 to 50, and 60 to 100.
    paint([&texture](TCanvas& c) {
        c.DrawImage(texture, QRectF(0, 0, 20, 10), QRectF(0, 0, 100, 20));
        // Takes just the red left half of the texture, so x = 50 is red here. Half opacity over
        // white leaves a green of about 128.
        c.DrawImage(texture, QRectF(0, 0, 10, 10), QRectF(0, 30, 100, 20), 0.5);
        QPainterPath triangle;
        triangle.moveTo(0, 60);
        triangle.lineTo(100, 60);
        triangle.lineTo(0, 100);
        triangle.closeSubpath();
        // The texture is stretched over the bounds of the path, 100 by 40, and cut to the
        // triangle. That puts the change from red to blue at x = 50 again.
        c.FillPathWithImage(triangle, texture);
        // A null image with the whole surface as its destination. It must draw nothing, or it
        // would disturb the bands painted before it.
        c.DrawImage(QImage(), QRectF(0, 0, 1, 1), QRectF(0, 0, 100, 100));
    });
    EXPECT_TRUE(isRed(10, 10));
    EXPECT_GT(at(90, 10).blue(), 200);
    EXPECT_NEAR(at(50, 40).green(), 128, 3);
    EXPECT_NEAR(at(50, 40).red(), 255, 1);
    EXPECT_TRUE(isRed(10, 65));
    EXPECT_GT(at(70, 62).blue(), 200);
    EXPECT_TRUE(isWhite(90, 95)); // outside the triangle
}

TEST_F(PainterCanvasTest, MeasuredTextGrowsWithTheTextAndTheSize)
{
    // The checks sit inside the callback because the canvas exists just while paint runs.
    paint([](TCanvas& c) {
        const QString family = QStringLiteral("DejaVu Sans");
        const QSizeF one = c.textSize(QStringLiteral("M"), family, 15);
        const QSizeF three = c.textSize(QStringLiteral("MMM"), family, 15);
        const QSizeF big = c.textSize(QStringLiteral("M"), family, 30);
        EXPECT_GT(one.width(), 5);
        // Widths and heights are compared with some slack, as font metrics need not grow in exact
        // proportion. A size of 0 gives a null size, not a minimal one.
        EXPECT_NEAR(three.width(), 3 * one.width(), 1);
        EXPECT_NEAR(big.height(), 2 * one.height(), 2);
        EXPECT_TRUE(c.textSize(QStringLiteral("M"), family, 0).isNull());
    });
}

TEST(Canvas, RestoreBringsBackTheSavedStateAndIgnoresAnUnmatchedCall)
{
    TRecordingCanvas c;
    // Nothing has been saved yet, so this call must do nothing and must not upset the save and
    // restore pair below.
    c.restore();
    c.setStrokeColor(kRed);
    c.setStrokeThickness(2);
    c.setStrokeDash(TStrokeDash::Dot);
    c.setFillColor(kGreen);
    c.setViewTransform(TPointF(2, 2), TPointF(0, 0));
    c.save();
    c.setStrokeColor(kBlue);
    c.setStrokeThickness(5);
    c.setStrokeDash(TStrokeDash::Dash);
    // The cap was never set before the save, so restore has to bring back its default, Flat.
    c.setStrokeCap(TStrokeCap::Round);
    c.setFillColor(kBlue);
    c.resetTransform();
    c.restore();
    EXPECT_EQ(c.strokeColor(), kRed);
    EXPECT_EQ(c.strokeThickness(), 2.0f);
    EXPECT_EQ(c.strokeDash(), TStrokeDash::Dot);
    EXPECT_EQ(c.strokeCap(), TStrokeCap::Flat);
    EXPECT_EQ(c.fillColor(), kGreen);
    c.DrawLine(QPointF(1, 1), QPointF(3, 1));
    ASSERT_EQ(c.count(TCanvasCall::DrawLine), 1);
    // Recorded points are in canvas coordinates. Doubling (1, 1) and (3, 1) to (2, 2) and (6, 2)
    // proves that the saved scale came back after resetTransform.
    EXPECT_EQ(c.first(TCanvasCall::DrawLine)->Points, QPolygonF({QPointF(2, 2), QPointF(6, 2)}));
}

TEST(RecordingCanvas, KeepsCallsInOrderWithTheirStateAndCanvasGeometry)
{
    TRecordingCanvas c(200, 100);
    c.Clear(alphacolor::White);
    c.setViewTransform(TPointF(10, 10), TPointF(5, 0));
    c.setStrokeColor(kRed);
    c.setStrokeThickness(1.5f);
    c.setStrokeDash(TStrokeDash::Dash);
    c.DrawLine(TPointF(0, 1), TPointF(2, 1), 0.5);
    // The call that follows leaves no entry at all. Fills are still recorded, as they do not
    // depend on the stroke.
    c.setStrokeThickness(0); // not for print: draws nothing
    c.DrawRect(QRectF(0, 0, 1, 1));
    c.setFillColor(kBlue);
    c.FillEllipse(QRectF(1, 1, 2, 2));
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(1, 2);
    c.FillPath(p);
    // From here on coordinates are taken as they are, so the text box keeps its corner at (5, 5).
    // The fill colour is not part of the transform and stays blue.
    c.resetTransform();
    c.FillText(QRectF(5, 5, 50, 20), QStringLiteral("10mm"), QStringLiteral("DejaVu Sans"), 15,
               TTextAlign::Center, TTextAlign::Center);

    EXPECT_EQ(c.calls(), (std::vector<TCanvasCall>{TCanvasCall::Clear, TCanvasCall::DrawLine,
                                                   TCanvasCall::FillEllipse, TCanvasCall::FillPath,
                                                   TCanvasCall::FillText}));
    EXPECT_EQ(c.count(TCanvasCall::DrawRect), 0);
    // Geometry is described after the transform: x = 2 becomes 2 * 10 + 5 = 25 and y = 1 becomes
    // 10. The thickness stays at 1.5 because it is not scaled.
    EXPECT_EQ(
        c.describe(),
        QStringList({"Clear FFFFFFFF", "DrawLine (5,10)-(25,10) FFFF0000 1.5px Dash opacity 0.5",
                     "FillEllipse (15,10)-(35,30) FF0000FF", "FillPath (5,0)-(15,20) FF0000FF",
                     "FillText (5,5)-(55,25) \"10mm\" DejaVu Sans 15 FF0000FF"}));
    const TCanvasEntry* text = c.first(TCanvasCall::FillText);
    // Stops the test before the pointer is used if no text was recorded. The alignment is read
    // from the entry because describe does not print it.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->HorizontalAlign, TTextAlign::Center);
    EXPECT_EQ(c.textSize(QStringLiteral("10mm"), QString(), 10), QSizeF(24, 12));
}

} // namespace
