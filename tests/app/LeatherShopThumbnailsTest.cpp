#include "app/ProgramFixture.h"
#include "common/TestSupport.h"
#include "exchange/catalog/CatalogDict.h"
#include "exchange/ui/catalog/LeatherPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QToolButton>

namespace {

constexpr int kLeathers = 30;

// A catalog file of two shops: "Small", with one leather and no texture, and "Many", with
// kLeathers leathers of 64 x 64 pixels, of which the first cannot be decoded.
QByteArray twoShopsFile()
{
    TKV_CatalogDict dict;
    for (const int count : {1, kLeathers}) {
        auto shop = std::make_unique<TKV_CatalogShop>();
        shop->FName = count == 1 ? QStringLiteral("Small") : QStringLiteral("Many");
        auto brand = std::make_unique<TKV_CatalogGroup>();
        brand->FName = QStringLiteral("Brand");
        for (int i = 0; i < count; ++i) {
            auto leather = std::make_unique<TKV_Catalog>();
            leather->FName = QStringLiteral("Leather %1").arg(i);
            QImage texture(64, 64, QImage::Format_RGB32);
            texture.fill(QColor(100 + i, 60, 30));
            if (count > 1)
                leather->setTexture(texture);
            brand->Items.push_back(std::move(leather));
        }
        shop->Items.push_back(std::move(brand));
        dict.addShop(std::move(shop));
    }
    // The first texture of "Many" is not Base64 text.
    const QByteArray first = dict.shops()[1]->Items[0]->Items[0]->storedTexture().toLatin1();
    return dict.shopsFileBytes(QStringLiteral("2.4.2"))
        .replace(QByteArray(first).replace("/", "\\/").replace("\r\n", "\\r\\n"), "@@@");
}

class LeatherShopThumbnailsTest : public ProgramFixture {
  protected:
    QListWidget* list = nullptr;
    TLeatherPanel* panel = nullptr;

    void SetUp() override
    {
        QDir().mkpath(appDataPath());
        QFile file(QDir(appDataPath()).filePath(TKV_CatalogDict::fileName()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(twoShopsFile());
        file.close();
        startProgram();
        list = window().findChild<QListWidget*>(QStringLiteral("lbLeatherItems"));
        panel = window().findChild<TLeatherPanel*>();
        ASSERT_TRUE(list && panel);
    }

    void waitForThumbnails()
    {
        ASSERT_TRUE(testsupport::waitWhile([this] { return panel->makingThumbnails(); }));
    }
    bool inView(int row) const
    {
        return list->visualItemRect(list->item(row)).intersects(list->viewport()->rect());
    }
    // The sizes of the thumbnail a row shows; none for no image.
    QList<QSize> thumbnailOf(int row) const { return list->item(row)->icon().availableSizes(); }
};

// Choosing a shop lists its leathers at once; the thumbnails come afterwards, at thumbnail size,
// for the rows in view only (none while the panel is hidden), and a texture that cannot be
// decoded shows no image.
TEST_F(LeatherShopThumbnailsTest, ChoosingAShopListsItAtOnceAndMakesTheThumbnailsInView)
{
    auto* shops = window().findChild<QComboBox*>(QStringLiteral("cmbLeatherShop"));
    ASSERT_EQ(shops->count(), 2);
    ASSERT_FALSE(list->isVisible());
    shops->setCurrentIndex(1);
    ASSERT_EQ(list->count(), 1 + kLeathers);
    for (int row = 1; row <= kLeathers; ++row)
        ASSERT_TRUE(thumbnailOf(row).isEmpty()) << "decoded while the shop was chosen: " << row;
    EXPECT_FALSE(panel->makingThumbnails());

    // The leather tool shows the panel: the rows in view are asked for, and come afterwards.
    window().findChild<QToolButton*>(QStringLiteral("sbLeatherSimulator"))->click();
    ASSERT_TRUE(list->isVisible());
    EXPECT_TRUE(panel->makingThumbnails());
    EXPECT_TRUE(thumbnailOf(2).isEmpty());
    waitForThumbnails();
    ASSERT_TRUE(inView(2));
    ASSERT_FALSE(inView(kLeathers));
    EXPECT_TRUE(thumbnailOf(1).isEmpty());
    for (int row = 2; row <= kLeathers; ++row)
        if (inView(row))
            EXPECT_EQ(thumbnailOf(row), QList<QSize>{QSize(60, 60)}) << row;
        else
            EXPECT_TRUE(thumbnailOf(row).isEmpty()) << row;

    // Rows scrolled into view get theirs; those made stay when the shop is chosen again.
    list->scrollToBottom();
    waitForThumbnails();
    EXPECT_EQ(thumbnailOf(kLeathers), QList<QSize>{QSize(60, 60)});
    shops->setCurrentIndex(0);
    shops->setCurrentIndex(1);
    EXPECT_EQ(thumbnailOf(kLeathers), QList<QSize>{QSize(60, 60)});
    EXPECT_FALSE(panel->makingThumbnails());
}

} // namespace
