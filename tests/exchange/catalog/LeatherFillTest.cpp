#include "exchange/catalog/LeatherPanelFixture.h"

#include "editor/view/ViewTransform.h"
#include "platform/PainterCanvas.h"

#include <QImage>
#include <QPainter>

class LeatherFillTest : public LeatherPanelFixture {
  protected:
    QImage paint()
    {
        QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        TPainterCanvas canvas(painter);
        editor.pboxPaint(canvas);
        return image;
    }
    QPoint pixelOf(const TPointF& mm) const
    {
        const TPointF p = editor.View().realToScreen(mm);
        return QPoint(int(p.x), int(p.y));
    }
};

TEST_F(LeatherFillTest, ClosedTemplatesAreFilledWithTheirLeathersTexture)
{
    TKV_Catalog* leather = addShopBrandLeather();
    TKV_Path& filled = addTemplate(10, 10, 10, true);
    panel.listItemLeatherClick(1);
    filled.SetSelected(false);
    TKV_Path& open = addTemplate(30, 10, 10, false, false);
    (void)open;
    editor.repaintCanvas();
    QImage image = paint();
    // Inside the leather's template: the red texture at full opacity; outside: the background.
    EXPECT_EQ(QColor(image.pixel(pixelOf({15, 15}))), QColor(Qt::red));
    EXPECT_NE(image.pixel(pixelOf({5, 5})), 0xFFFF0000u);
    // An open template is not filled.
    EXPECT_NE(image.pixel(pixelOf({35, 15})), 0xFFFF0000u);
    EXPECT_NE(image.pixel(pixelOf({35, 15})), 0xFF00FF00u);

    // Without the simulation the template is filled plainly in its pen's colour at its opacity;
    // without filling only the outline is left.
    panel.chkSimulatorOnChange(false);
    image = paint();
    EXPECT_NE(image.pixel(pixelOf({15, 15})), 0xFFFF0000u);
    const QRgb plain = image.pixel(pixelOf({15, 15}));
    panel.chkFillOnChange(false);
    EXPECT_FALSE(panel.simulatorEnabled());
    image = paint();
    EXPECT_NE(image.pixel(pixelOf({15, 15})), plain);

    // The scaled texture is kept: painting again at the same zoom scales nothing anew.
    panel.chkFillOnChange(true);
    panel.chkSimulatorOnChange(true);
    paint();
    const int kept = simulator.Fill().cachedTextureCount();
    paint();
    EXPECT_EQ(simulator.Fill().cachedTextureCount(), kept);
    EXPECT_GE(kept, 1);
    (void)leather;
}

TEST_F(LeatherFillTest, ATextureIsDecodedAtTheSizeItIsPainted)
{
    // A 10 mm template (about 100 pixels on the canvas) with a texture of 800 x 800 pixels.
    TKV_Catalog* leather = addShopBrandLeather();
    ASSERT_TRUE(leather->setTexture(catalogfixture::texture(Qt::blue, {800, 800})));
    TKV_Path& filled = addTemplate(10, 10, 10, true);
    panel.listItemLeatherClick(1);
    filled.SetSelected(false);
    const QImage image = paint();
    EXPECT_EQ(QColor(image.pixel(pixelOf({15, 15}))), QColor(Qt::blue));
    // What the fill decoded and keeps is a small part of the whole texture.
    const TCatalogTextures& textures = simulator.Catalog().Dict().textures();
    EXPECT_GE(textures.imagesKept(), 1);
    EXPECT_LE(textures.bytesKept(), 200 * 200 * 4);
}
