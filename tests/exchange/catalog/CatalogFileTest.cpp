/*
 * Checks the catalog file from its bytes up to what the user is told at program start. The first
 * tests write a dictionary to bytes and read it into a fresh one, for whole and for damaged
 * content. The next two go through the leather catalog of a started editor: a damaged file is put
 * at the catalog's path before loadCatalogShops runs, and the host's messages and the copies
 * beside the file are examined afterwards. The last test takes a stored texture apart layer by
 * layer, from Base64 text through the ZIP archive to the image.
 */
#include "exchange/catalog/CatalogFixture.h"

#include "editor/StartedEditor.h"
#include "editor/settings/AppDataFolders.h"
#include "exchange/catalog/CatalogTexture.h"
#include "exchange/catalog/LeatherCatalog.h"
#include "platform/AtomicFile.h"
#include "platform/Base64Lines.h"
#include "platform/ZipArchive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace catalogfixture;

namespace {

// The version is fixed because it is written into the file's header; two writings can then be
// compared byte for byte.
QByteArray fileBytesOf(const TKV_CatalogDict& dict)
{
    return dict.shopsFileBytes(QStringLiteral("2.4.2"));
}

} // namespace

TEST(CatalogFileTest, ShopsBrandsLeathersTexturesAndPricesSurviveARoundTrip)
{
    TKV_CatalogDict dict;
    // 12.3 has no exact float value: widened to double it is 12.300000190734863, the digits
    // expected in the file below. Reading them must give back the very same float. The texture has
    // to be set before the leather is moved into the shop.
    auto withTexture = leather(QStringLiteral("Buttero"), 12.3f, kLeatherGuid);
    ASSERT_TRUE(withTexture->setTexture(texture(Qt::red)));
    dict.addShop(shop(QStringLiteral("Shop \"A\" \u00e9"), 3,
                      items(std::move(withTexture), leather(QStringLiteral("Plain"), 1500.0f)),
                      kShopGuid));
    dict.addShop(shop(QStringLiteral("Second"), 0, items()));
    const QByteArray bytes = fileBytesOf(dict);

    // The program's own form: BOM, one line of escaped JSON, CR LF, prices as single-precision
    // file numbers inside strings.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF{\"meta\":{\"file_type\":\"Tandrel_CatalogShops\","
                                 "\"version\":\"2.4.2\"},\"Shops\":[{\"Name\":\"Shop \\\"A\\\" "
                                 "\\u00E9\",\"GUID\":\"{11111111-2222-3333-4444-555555555555}\""));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_TRUE(bytes.contains("\"UnitPrice\":\"12.300000190734863\""));
    EXPECT_TRUE(bytes.contains("\"UnitPrice\":\"1500.0\""));
    EXPECT_TRUE(bytes.contains("\"Version\":3,"));
    // Of the two leathers one has a texture; the other gets no such member at all, not an empty
    // one.
    EXPECT_EQ(bytes.count("\"zipbmp\""), 1);

    TKV_CatalogDict read;
    const TCatalogLoadResult result = read.loadShopsFromBytes(bytes);
    EXPECT_EQ(result.ShopsLoaded, 2);
    EXPECT_FALSE(result.Damaged);
    ASSERT_EQ(read.shops().size(), 2u);
    const TKV_CatalogShop& first = *read.shops()[0];
    EXPECT_EQ(first.FName, QStringLiteral("Shop \"A\" \u00e9"));
    EXPECT_EQ(first.FVersion, 3);
    ASSERT_EQ(first.Items.size(), 1u);
    ASSERT_EQ(first.Items[0]->Items.size(), 2u);
    const TKV_Catalog& item = *first.Items[0]->Items[0];
    EXPECT_EQ(item.FGUID, *guidtext::parse(kLeatherGuid));
    EXPECT_EQ(item.FUnitPrice, 12.3f);
    EXPECT_EQ(item.FMemo, QStringLiteral("Memo of Buttero"));
    ASSERT_TRUE(item.hasTexture());
    const QImage itemTexture = read.textures().image(item);
    EXPECT_EQ(itemTexture.size(), QSize(4, 3));
    // The fixture paints pixel (0, 0) black on a red ground, so the two checks together tell the
    // real picture from a plain filled one.
    EXPECT_EQ(itemTexture.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(itemTexture.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_FALSE(first.Items[0]->Items[1]->hasTexture());
    // The addresses are compared: loading must register the very object that sits in the shop
    // tree, not a copy of it.
    EXPECT_EQ(read.findCatalogItem(item.FGUID), &item);
    // Written again, the file is the same bytes.
    EXPECT_EQ(fileBytesOf(read), bytes);
}

TEST(CatalogFileTest, ADamagedFileLoadsItsGoodShopsAndNamesWhatWasLeftOut)
{
    // The first shop has no "Version" and the text has no "meta"; neither keeps the good shops
    // from loading.
    const QByteArray bytes =
        "{\"Shops\":["
        "{\"Name\":\"Good\",\"GUID\":\"{11111111-2222-3333-4444-555555555555}\",\"URL\":\"\","
        "\"Memo\":\"\",\"Items\":[{\"Name\":\"B\",\"GUID\":\"{21111111-2222-3333-4444-"
        "555555555555}\",\"URL\":\"\",\"Memo\":\"\",\"Items\":["
        "{\"Name\":\"L1\",\"GUID\":\"{31111111-2222-3333-4444-555555555555}\",\"Category\":\"\","
        "\"UnitPrice\":\"2\",\"UnitStr\":\"\",\"URL\":\"\",\"Memo\":\"\",\"zipbmp\":\"@@@\"},"
        "{\"Name\":\"NoGuid\",\"GUID\":\"nope\",\"Category\":\"\",\"UnitPrice\":\"2\","
        "\"UnitStr\":\"\",\"URL\":\"\",\"Memo\":\"\"}]}]},"
        "{\"Name\":\"Broken\",\"GUID\":\"{oops}\",\"URL\":\"\",\"Memo\":\"\"},"
        "17,"
        "{\"Name\":\"Also good\",\"GUID\":\"{41111111-2222-3333-4444-555555555555}\","
        "\"URL\":\"\",\"Memo\":\"\",\"Version\":2}]}";
    TKV_CatalogDict dict;
    const TCatalogLoadResult result = dict.loadShopsFromBytes(bytes);
    EXPECT_TRUE(result.Damaged);
    // The shops that stay close up: "Also good" is the fourth element of the file but gets index
    // 1.
    ASSERT_EQ(dict.shops().size(), 2u);
    EXPECT_EQ(dict.shops()[1]->FVersion, 2);
    // The leather with an unreadable texture stays (its texture is not shown, and reading
    // the file does not try it), the one without a valid GUID is left out; so are the broken
    // shop and the element that is no shop.
    ASSERT_EQ(dict.shops()[0]->Items[0]->Items.size(), 1u);
    EXPECT_TRUE(dict.textures().image(*dict.shops()[0]->Items[0]->Items[0]).isNull());
    // One problem each for the leather "NoGuid", the shop "Broken" and the element 17. The texture
    // text "@@@" adds none, because it is not decoded while the file is read.
    EXPECT_EQ(result.Problems.size(), 3);
    // The unreadable texture text is written back as it was, so saving loses nothing of it.
    EXPECT_TRUE(fileBytesOf(dict).contains("\"zipbmp\":\"@@@\""));

    // Here no single shop can be picked out: the top level is an array, "Shops" is an object, or
    // the text breaks off. The dictionary stays empty.
    for (const QByteArray& notACatalog : {QByteArray("[1]"), QByteArray("{\"Shops\":{}}"),
                                          QByteArray("{\"Shops\":[")}) {
        TKV_CatalogDict empty;
        const TCatalogLoadResult none = empty.loadShopsFromBytes(notACatalog);
        EXPECT_TRUE(none.Damaged) << notACatalog.constData();
        EXPECT_TRUE(empty.shops().empty());
    }
}

TEST(CatalogFileTest, AtStartADamagedFileIsKeptAsACopyAndReportedOnce)
{
    TStartedEditor started;
    TLeatherCatalog catalog(*started.editor);
    const QString path = catalog.filePath();
    TKV_CatalogDict good;
    good.addShop(shop(QStringLiteral("Kept"), 1, items(leather(QStringLiteral("L"), 1.0f))));
    QByteArray damaged = good.shopsFileBytes(QStringLiteral("2.4.2"));
    // A shop whose name is a number goes in front of the good one. The text remains well-formed
    // JSON, so the loader can skip that element and still reach "Kept".
    damaged.replace("\"Shops\":[", "\"Shops\":[{\"Name\":1},");
    ASSERT_TRUE(writeFileAtomically(path, damaged, nullptr));

    catalog.loadCatalogShops();
    ASSERT_EQ(catalog.Dict().shops().size(), 1u);
    EXPECT_EQ(started.host.messages.size(), 1);
    EXPECT_TRUE(started.host.messages.value(0).contains(QStringLiteral(".damaged")));
    // The copy has to match byte for byte, since it is the one place where the skipped element
    // survives the save below.
    QFile copy(path + QStringLiteral(".damaged"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), damaged);

    // The good shop is written back at the end; the copy keeps what was left out.
    catalog.saveCatalogShops();
    // Saving writes what the dictionary holds, without the skipped element, so the file now reads
    // as undamaged.
    TKV_CatalogDict reread;
    EXPECT_EQ(reread.loadShops(path).ShopsLoaded, 1);
    EXPECT_FALSE(reread.loadShops(path).Damaged);
}

TEST(CatalogFileTest, EachDamagedFileKeepsACopyOfItsOwn)
{
    TStartedEditor started;
    // A temporary catalog serves just to learn the path; the catalogs under test are made in the
    // loop, one for each start.
    const QString path = TLeatherCatalog(*started.editor).filePath();
    TKV_CatalogDict good;
    good.addShop(shop(QStringLiteral("Kept"), 1, items(leather(QStringLiteral("L"), 1.0f))));
    // Puts one bad element in front of the good shop. The rest comes from the same dictionary each
    // time, so equal arguments give equal bytes, which the repeated starts below depend on.
    const auto damaged = [&good](const char* badShop) {
        return good.shopsFileBytes(QStringLiteral("2.4.2"))
            .replace("\"Shops\":[", QByteArray("\"Shops\":[") + badShop + ",");
    };
    // Starts of the program, each finding the file damaged in some way: a copy that holds other
    // bytes is never written over; one that holds the same bytes already is named again.
    struct Start {
        QByteArray file;
        QString copy;
    };
    // The first start finds no copy and takes ".damaged". The second differs from it and takes
    // ".damaged2". The third equals the first copy and names it again. The fourth matches neither
    // and takes ".damaged3", and the fifth finds its bytes in ".damaged2".
    const Start starts[] = {
        {damaged("{\"Name\":1}"), QStringLiteral(".damaged")},
        {damaged("{\"Name\":2}"), QStringLiteral(".damaged2")},
        {damaged("{\"Name\":1}"), QStringLiteral(".damaged")},
        {damaged("17"), QStringLiteral(".damaged3")},
        {damaged("{\"Name\":2}"), QStringLiteral(".damaged2")},
    };
    for (const Start& start : starts) {
        // The copies of earlier rounds stay in the folder while the catalog file is overwritten
        // and the catalog object is new, as after a restart. The host is shared, so its messages
        // are cleared for the count below.
        ASSERT_TRUE(writeFileAtomically(path, start.file, nullptr));
        TLeatherCatalog catalog(*started.editor);
        started.host.messages.clear();
        catalog.loadCatalogShops();
        ASSERT_EQ(started.host.messages.size(), 1);
        const QString copyPath = path + start.copy;
        // The quotes belong to the search text: without the closing one, ".damaged" would also be
        // found in a message that names ".damaged2".
        EXPECT_TRUE(started.host.messages[0].contains(
            QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(copyPath))))
            << started.host.messages[0].toStdString();
        QFile copy(copyPath);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), start.file);
    }
    // Five starts brought three different contents, so a fourth copy would mean that equal bytes
    // were stored twice.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".damaged4")));
}

TEST(CatalogFileTest, TextureArchivesMustHoldExactlyOneReadableImage)
{
    const QImage image = texture(Qt::blue);
    const QString stored = *catalogtexture::encode(image, nullptr);
    const std::optional<QImage> back = catalogtexture::decode(stored, nullptr);
    ASSERT_TRUE(back);
    // Any pixel but (0, 0) will do, as the fixture paints that one black.
    EXPECT_EQ(back->pixelColor(2, 2), QColor(Qt::blue));

    // The entry is "image.bmp" holding PNG bytes.
    const auto zip = fromBase64Lines(stored, nullptr);
    const auto entries = readZipEntries(*zip, 1 << 20, nullptr);
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ(entries->front().name, QStringLiteral("image.bmp"));
    // PNG data begins with byte 0x89 and the letters PNG, so the content is PNG in spite of the
    // entry's .bmp name.
    EXPECT_TRUE(entries->front().bytes.startsWith("\x89PNG"));

    const QDateTime when = QDateTime::currentDateTime();
    // Base64, archive and entry name are all in order here, so the one thing that can fail is
    // reading the image itself.
    const QString notAnImage =
        toBase64Lines(*zipSingleEntry(QStringLiteral("image.bmp"), "hello", when, nullptr));
    QString why;
    EXPECT_FALSE(catalogtexture::decode(notAnImage, &why));
    EXPECT_FALSE(why.isEmpty());
    // This text fails a layer earlier, at the Base64 step, and with no place given for a reason.
    EXPECT_FALSE(catalogtexture::decode(QStringLiteral("!!"), nullptr));
}
