// Catalog exchange texts written by other programs: the byte-order mark selects the encoding.
#include "common/TestSupport.h"
#include "exchange/catalog/CatalogFixture.h"

#include <gtest/gtest.h>

using namespace catalogfixture;

// The accented letter in the shop's name shows that the text is really decoded, as plain ASCII
// alone would not.
TEST(CatalogImportEncoding, AnExchangeTextInUtf16WithItsMarkInstallsItsShop)
{
    const QByteArray utf8 = TKV_CatalogDict::exchangeFileBytes(
        *shop(QStringLiteral("Cuoio é"), 2, items(leather(QStringLiteral("Vacchetta"), 1)),
              kShopGuid),
        QStringLiteral("2.4.2"));
    // Drops the three bytes of the UTF-8 mark; the helper puts a UTF-16 mark in front, and a
    // leftover one would stand before the opening brace as a stray character.
    const QString text = QString::fromUtf8(utf8.mid(3));
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "UTF-16BE" : "UTF-16LE");
        TKV_CatalogDict dict;
        const TCatalogImport import =
            dict.importCatalogShop(testsupport::utf16WithMark(text, bigEndian));
        EXPECT_EQ(import.Result, TCatalogInstall::Installed) << import.Error.toStdString();
        EXPECT_EQ(import.ShopName, QStringLiteral("Cuoio é"));
        ASSERT_EQ(dict.shops().size(), 1u);
        EXPECT_EQ(dict.shops()[0]->Items[0]->Items[0]->FName, QStringLiteral("Vacchetta"));
    }
}
