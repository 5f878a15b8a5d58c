/*
 * Checks how the dictionary's GUID lookup follows leathers, brands and shops as they come and go,
 * and how an offered exchange text is judged against the shop already held under the same GUID.
 * Shops are built as unique_ptr trees by the fixture and handed to addShop, which returns raw
 * pointers that the tests keep as handles for deletion and comparison. The last test needs no
 * dictionary, since an export name is made from a shop alone.
 */
#include "exchange/catalog/CatalogFixture.h"

#include <gtest/gtest.h>

using namespace catalogfixture;

TEST(CatalogDictTest, TwoShopsSharingALeatherGuidFindTheFirstUntilItGoes)
{
    TKV_CatalogDict dict;
    TKV_CatalogShop* first = dict.addShop(shop(QStringLiteral("First"), 1,
                                               items(leather(QStringLiteral("A"), 1, kLeatherGuid))));
    TKV_CatalogShop* second = dict.addShop(
        shop(QStringLiteral("Second"), 1, items(leather(QStringLiteral("B"), 1, kLeatherGuid))));
    const QUuid guid = *guidtext::parse(kLeatherGuid);
    TKV_Catalog* a = first->Items[0]->Items[0].get();
    TKV_Catalog* b = second->Items[0]->Items[0].get();
    EXPECT_EQ(dict.findCatalogItem(guid), a);

    // Removing the second shop's leather leaves the first one's entry alone.
    dict.deleteCatalog(b);
    // b is still alive here: deleteCatalog ends its registration and leaves the leather in its
    // brand, so the same pointer can be registered again below.
    EXPECT_EQ(dict.findCatalogItem(guid), a);
    // Removing the shop whose leather is registered hands the GUID to the other shop's leather.
    dict.registerItem(b);
    // The shop is handed back rather than destroyed, so first still points to a live object in the
    // comparison below.
    std::unique_ptr<TKV_CatalogShop> gone = dict.deleteShop(first);
    EXPECT_EQ(dict.findCatalogItem(guid), b);
    EXPECT_EQ(dict.shops().size(), 1u);
    EXPECT_EQ(gone.get(), first);
    dict.deleteGroup(second->Items[0].get());
    // That brand held the last leather with this GUID, so no other one can take over the entry.
    EXPECT_EQ(dict.findCatalogItem(guid), nullptr);
}

TEST(CatalogDictTest, ImportReplacesOlderShopsAndKeepsNewerOnes)
{
    struct Case {
        int installed;
        int offered;
        TCatalogInstall expected;
    };
    // With 3 installed, 3 and 2 are refused and 4 is taken: the offered version must be strictly
    // higher. Version 0 is the exception, where an equal 0 still replaces.
    const Case cases[] = {
        {3, 3, TCatalogInstall::AlreadyInstalled},
        {3, 2, TCatalogInstall::AlreadyInstalled},
        {3, 4, TCatalogInstall::Installed},
        {0, 0, TCatalogInstall::Installed}, // a shop the user made is always replaced
    };
    for (const Case& c : cases) {
        TKV_CatalogDict dict;
        dict.addShop(shop(QStringLiteral("Old"), c.installed,
                          items(leather(QStringLiteral("Old leather"), 1, kLeatherGuid)),
                          kShopGuid));
        // A second shop makes the order visible: a refused import leaves "Old" at index 0, an
        // accepted one puts "New" at index 1, behind "Other".
        dict.addShop(shop(QStringLiteral("Other"), 0, items()));
        const QByteArray text = TKV_CatalogDict::exchangeFileBytes(
            *shop(QStringLiteral("New"), c.offered, items(leather(QStringLiteral("N"), 2)),
                  kShopGuid),
            QStringLiteral("2.4.2"));
        const TCatalogImport import = dict.importCatalogShop(text);
        EXPECT_EQ(import.Result, c.expected);
        EXPECT_EQ(import.ShopName, QStringLiteral("New"));
        const bool installed = c.expected == TCatalogInstall::Installed;
        // The old shop comes back in Replaced when it gave way, while ShopName is the offered
        // shop's name even after a refusal.
        EXPECT_EQ(bool(import.Replaced), installed);
        ASSERT_EQ(dict.shops().size(), 2u);
        // An installed shop moves to the end; its old leather is no longer found.
        EXPECT_EQ(dict.shops()[installed ? 1 : 0]->FGUID, *guidtext::parse(kShopGuid));
        EXPECT_EQ(dict.shops()[installed ? 1 : 0]->FName,
                  installed ? QStringLiteral("New") : QStringLiteral("Old"));
        EXPECT_EQ(dict.findCatalogItem(*guidtext::parse(kLeatherGuid)) != nullptr, !installed);
    }

    TKV_CatalogDict dict;
    // An object without a shop, a text that is not JSON, and a shop with nothing but a name.
    for (const QByteArray& bad : {QByteArray("{\"meta\":{}}"), QByteArray("nonsense"),
                                  QByteArray("{\"shop\":{\"Name\":\"x\"}}")}) {
        const TCatalogImport import = dict.importCatalogShop(bad);
        EXPECT_EQ(import.Result, TCatalogInstall::Invalid);
        EXPECT_FALSE(import.Error.isEmpty());
    }
    EXPECT_TRUE(dict.shops().empty());
}

TEST(CatalogDictTest, ExportNamesReplaceWhatCannotStandInAFileName)
{
    // Ten characters become underscores, the tab among them; the space and the non-ASCII letter
    // stay.
    auto s = shop(QStringLiteral("A/B\\C:D*E?F\"G<H>I|J\tK \u9769"), 0, items(), kShopGuid);
    EXPECT_EQ(catalogExportFileName(*s),
              QStringLiteral("tandrel_app_catalog_{11111111-2222-3333-4444-555555555555}_"
                             "A_B_C_D_E_F_G_H_I_J_K \u9769.ctlg"));
}
