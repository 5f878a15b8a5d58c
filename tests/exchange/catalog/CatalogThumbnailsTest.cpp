#include "exchange/catalog/CatalogThumbnails.h"
#include "exchange/catalog/CatalogFixture.h"
#include "exchange/catalog/CatalogTexture.h"

#include "common/TestSupport.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSemaphore>
#include <gtest/gtest.h>

using namespace catalogfixture;

namespace {

// A decode that the test lets through one texture at a time and that notes what it decoded, at
// which size; called on the workers.
struct TGatedDecode {
    QSemaphore gate;
    QMutex mutex;
    QStringList decoded;
    std::vector<QSize> sizes;

    TCatalogThumbnails::TDecode function()
    {
        return [this](const QString& zipBmp, QSize size, QString* why) {
            gate.acquire();
            std::optional<QImage> image =
                catalogtexture::decode(zipBmp, size, Qt::KeepAspectRatio, why);
            const QMutexLocker lock(&mutex);
            decoded << zipBmp;
            sizes.push_back(size);
            return image;
        };
    }
};

} // namespace

TEST(CatalogThumbnailsTest, OnlyTheLeathersWantedLastAreDecodedAtThumbnailSizeAndKept)
{
    // Eight leathers of 64 x 32 pixels, each its own texture; the third cannot be decoded.
    std::vector<std::unique_ptr<TKV_Catalog>> leathers;
    for (int i = 0; i < 8; ++i) {
        leathers.push_back(leather(QStringLiteral("L%1").arg(i), 1));
        ASSERT_TRUE(leathers.back()->setTexture(texture(QColor(30 * i, 0, 0), {64, 32})));
    }
    TKV_CatalogDict dict;
    const TKV_Catalog& broken = loadUndecodableLeather(dict);
    const auto at = [&](int i) -> const TKV_Catalog* {
        return i == 2 ? &broken : leathers[size_t(i)].get();
    };

    TCatalogTextures textures;
    TGatedDecode gated;
    TCatalogThumbnails thumbnails(textures, QSize(12, 12), gated.function());
    std::vector<quint64> done;
    thumbnails.setDoneListener([&](quint64 texture) { done.push_back(texture); });

    // Rows 0 to 5 are in view; before the first decodes end, the view moves to rows 2 and 7:
    // of the first wish only what had started is decoded.
    thumbnails.want({at(0), at(1), at(2), at(3), at(4), at(5)});
    EXPECT_TRUE(thumbnails.busy());
    EXPECT_FALSE(thumbnails.thumbnail(*at(0)).has_value());
    thumbnails.want({at(2), at(7)});
    gated.gate.release(100);
    ASSERT_TRUE(testsupport::waitWhile([&] { return thumbnails.busy(); }));
    EXPECT_EQ(gated.decoded.size(), 4);
    EXPECT_EQ(done.size(), 4u);
    for (int i : {0, 1, 2, 7})
        EXPECT_TRUE(gated.decoded.contains(at(i)->storedTexture())) << i;
    for (const QSize& size : gated.sizes)
        EXPECT_EQ(size, QSize(12, 12));

    // Made at thumbnail size, keeping the texture's shape; the broken one shows no image; those
    // not wanted are not made.
    EXPECT_EQ(thumbnails.thumbnail(*at(7))->size(), QSize(12, 6));
    EXPECT_EQ(thumbnails.thumbnail(*at(7))->pixelColor(6, 3), QColor(210, 0, 0));
    ASSERT_TRUE(thumbnails.thumbnail(*at(2)).has_value());
    EXPECT_TRUE(thumbnails.thumbnail(*at(2))->isNull());
    EXPECT_FALSE(thumbnails.thumbnail(*at(4)).has_value());
    // Kept with the catalog's decoded textures: wanting them again decodes nothing.
    EXPECT_EQ(textures.imagesKept(), 3);
    thumbnails.want({at(0), at(1), at(2), at(7)});
    EXPECT_FALSE(thumbnails.busy());
    EXPECT_EQ(gated.decoded.size(), 4);
}

TEST(CatalogThumbnailsTest, EndingWaitsForTheDecodesUnderWay)
{
    auto one = leather(QStringLiteral("L"), 1);
    ASSERT_TRUE(one->setTexture(texture(Qt::red, {64, 32})));
    TCatalogTextures textures;
    TGatedDecode gated;
    {
        TCatalogThumbnails thumbnails(textures, QSize(12, 12), gated.function());
        thumbnails.setDoneListener([](quint64) { FAIL() << "told after its end"; });
        thumbnails.want({one.get()});
        gated.gate.release();
    }
    // What the worker posted went with the thumbnails.
    QCoreApplication::processEvents();
    EXPECT_EQ(gated.decoded.size(), 1);
    EXPECT_EQ(textures.imagesKept(), 0);
}
