#include "exchange/catalog/CatalogTextures.h"
#include "exchange/catalog/CatalogFixture.h"

#include <gtest/gtest.h>

using namespace catalogfixture;

TEST(CatalogTexturesTest, DecodedTexturesStayWithinOneBudget)
{
    // Five leathers of 32 x 32 pixels (4 KB decoded each) under a budget for two.
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    std::vector<std::unique_ptr<TKV_Catalog>> leathers;
    for (const QColor& color : colors) {
        leathers.push_back(leather(QStringLiteral("L"), 1));
        ASSERT_TRUE(leathers.back()->setTexture(texture(color, {32, 32})));
    }
    const qint64 oneTexture = 32 * 32 * 4;
    TCatalogTextures textures(2 * oneTexture + oneTexture / 2);
    EXPECT_EQ(textures.imagesKept(), 0);
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < leathers.size(); ++i) {
            const QImage image = textures.image(*leathers[i]);
            EXPECT_EQ(image.pixelColor(5, 5), colors[i]) << i;
            EXPECT_LE(textures.bytesKept(), 2 * oneTexture + oneTexture / 2);
        }
    EXPECT_EQ(textures.imagesKept(), 2);

    // A leather without texture and one whose texture cannot be read give none, and say why.
    TKV_Catalog plain;
    QString why;
    EXPECT_TRUE(textures.image(plain, &why).isNull());
    EXPECT_FALSE(why.isEmpty());
    TKV_CatalogDict dict;
    why.clear();
    EXPECT_TRUE(textures.image(loadUndecodableLeather(dict), &why).isNull());
    EXPECT_FALSE(why.isEmpty());
}

TEST(CatalogTexturesTest, ATextureIsDecodedAtTheSizeAskedForAndKeptPerSize)
{
    // 64 x 32 pixels: red on the left half, blue on the right.
    QImage halves(64, 32, QImage::Format_ARGB32);
    halves.fill(Qt::red);
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x)
            halves.setPixelColor(x, y, Qt::blue);
    TKV_Catalog leather;
    ASSERT_TRUE(leather.setTexture(halves));
    TCatalogTextures textures;
    const struct {
        QSize asked;
        Qt::AspectRatioMode mode;
        QSize made;
    } cases[] = {
        {{16, 16}, Qt::IgnoreAspectRatio, {16, 16}}, // smaller, stretched as the fill asks
        {{120, 60}, Qt::KeepAspectRatio, {120, 60}}, // larger: enlarged, as thumbnails are
        {{10, 10}, Qt::KeepAspectRatio, {10, 5}},
        {{1, 1}, Qt::KeepAspectRatio, {1, 1}}, // never less than a pixel a side
    };
    for (const auto& c : cases) {
        const QImage image = textures.image(leather, {c.asked, c.mode});
        ASSERT_EQ(image.size(), c.made) << c.asked.width() << " x " << c.asked.height();
        if (c.made.width() >= 4) {
            EXPECT_EQ(image.pixelColor(0, c.made.height() / 2), QColor(Qt::red));
            EXPECT_EQ(image.pixelColor(c.made.width() - 1, c.made.height() / 2),
                      QColor(Qt::blue));
        }
    }
    // Each size is kept once; asking again decodes nothing and keeps nothing more.
    EXPECT_EQ(textures.imagesKept(), 4);
    const qint64 kept = textures.bytesKept();
    EXPECT_EQ(textures.known(leather, {{16, 16}, Qt::IgnoreAspectRatio})->size(), QSize(16, 16));
    EXPECT_FALSE(textures.known(leather, {{17, 16}, Qt::IgnoreAspectRatio}).has_value());
    textures.image(leather, {{16, 16}, Qt::IgnoreAspectRatio});
    EXPECT_EQ(textures.bytesKept(), kept);
    EXPECT_EQ(textures.imagesKept(), 4);
}
