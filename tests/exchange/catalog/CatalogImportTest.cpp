/*
 * Checks what an import does with flawed or oversized content and what it tells the user. Exchange
 * texts are assembled by replacing pieces of a well-formed leather object. Most of them are
 * written to a file and imported through the menu action, with the file name placed in the host
 * beforehand; the outcome is then read from the simulator's dictionary and from the host's
 * messages. The last test calls the catalog directly with the text, on a new catalog for each
 * case, because it is about the question asked before a shop is replaced.
 */
#include "exchange/catalog/LeatherPanelFixture.h"

#include "platform/AtomicFile.h"
#include "platform/Base64Lines.h"
#include "platform/ZipArchive.h"

#include <QBuffer>
#include <QDateTime>

using namespace catalogfixture;

namespace {

const QByteArray kBrandGuid = "{21111111-2222-3333-4444-555555555555}";
// The tests alter this text by exact byte matches. If the spelling or spacing of a member changes
// here, a replacement that no longer matches does nothing and the leather stays good.
const QByteArray kGoodLeather =
    "{\"Name\":\"Good\",\"GUID\":\"{31111111-2222-3333-4444-555555555555}\",\"Category\":\"\","
    "\"UnitPrice\":\"2\",\"UnitStr\":\"\",\"URL\":\"\",\"Memo\":\"\"}";

// A leather object named "Bad" with one of its members replaced or dropped.
QByteArray badLeather(const QByteArray& from, const QByteArray& to)
{
    // Name and GUID are changed first, so a pattern that covers the name must say "Bad", as the
    // "no name" case does. The new GUID, starting with 4, keeps this leather distinct from the
    // good one beside it.
    QByteArray leather = kGoodLeather;
    leather.replace("\"Good\"", "\"Bad\"").replace("{31111111", "{41111111");
    return leather.replace(from, to);
}

// Exchange text of a shop with one brand holding the leather objects; a fresh shop GUID unless
// one is given.
QByteArray exchangeText(const QList<QByteArray>& leathers, QByteArray shopGuid = {})
{
    // The shop's version is fixed at 1, so a second import under the same GUID would count as
    // already installed. A new GUID lets one test import many times.
    if (shopGuid.isEmpty())
        shopGuid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toLatin1();
    return "{\"meta\":{},\"shop\":{\"Name\":\"Imported\",\"GUID\":\"" + shopGuid +
           "\",\"URL\":\"\",\"Memo\":\"\",\"Version\":1,\"Items\":[{\"Name\":\"Brand\",\"GUID\":"
           "\"" +
           kBrandGuid + "\",\"URL\":\"\",\"Memo\":\"\",\"Items\":[" +
           QByteArrayList(leathers).join(',') + "]}]}}";
}

// The stored texture text of an image file inside the texture archive, escaped for JSON.
QByteArray zipBmpOf(const QByteArray& imageFile)
{
    const QString lines = toBase64Lines(*zipSingleEntry(QStringLiteral("image.bmp"), imageFile,
                                                        QDateTime::currentDateTime(), nullptr));
    // The Base64 text is broken into lines with CR LF, and a JSON string may not hold raw control
    // characters, so they are written as escapes.
    return lines.toLatin1().replace("\r\n", "\\r\\n");
}

QByteArray pngOf(const QImage& image)
{
    QByteArray png;
    // The buffer writes straight into png, so the image is encoded without a file.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

class CatalogImportTest : public LeatherPanelFixture {
  protected:
    // File > Import leather and tool catalog data, as the user runs it.
    void importFile(const QByteArray& text)
    {
        const QString path = started.folder.filePath(QStringLiteral("import.ctlg"));
        // A failed assertion here leaves this helper, not the test that called it. Each call
        // overwrites the same file.
        ASSERT_TRUE(writeFileAtomically(path, text, nullptr));
        // The host gives this name when the action asks for a file, so it must be set before the
        // action runs.
        started.host.fileNames = {path};
        editor.Actions().find(QStringLiteral("actImportCatalog"))->execute();
    }
    // An installed shop goes to the end of the list, so back() is the latest import. The shop must
    // exist and have a brand: after an import that left its brand out, front() would have nothing
    // to refer to.
    const TKV_CatalogGroup& importedBrand()
    {
        return *simulator.Catalog().Dict().shops().back()->Items.front();
    }
};

TEST_F(CatalogImportTest, LeathersLeftOutAreCountedAndExplained)
{
    struct Case {
        const char* what;
        QByteArray leather;
        const char* told; // the count line
        const char* why;
        // 1 when the bad leather is left out and the good one remains; 2 when the leather itself
        // is kept and its texture alone cannot be shown.
        int leathersImported;
    };
    const QByteArray notAnImage = zipBmpOf("hello");
    // Prices must be plain finite decimal numbers that fit a float: 1e39 is a valid double but
    // lies above the largest float, about 3.4e38. The two texture cases fail at different layers,
    // "@@@" at the Base64 text and "hello" at the image inside a proper archive.
    const Case cases[] = {
        {"no name", badLeather("\"Name\":\"Bad\",", ""), "left out: 1", "\"Name\" is missing", 1},
        {"price nan", badLeather("\"2\"", "\"nan\""), "left out: 1", "price", 1},
        {"price inf", badLeather("\"2\"", "\"inf\""), "left out: 1", "price", 1},
        {"price beyond a float", badLeather("\"2\"", "\"1e39\""), "left out: 1", "price", 1},
        {"hexadecimal price", badLeather("\"2\"", "\"0x10\""), "left out: 1", "price", 1},
        {"decimal comma", badLeather("\"2\"", "\"1,5\""), "left out: 1", "price", 1},
        {"texture not Base64", badLeather("\"Memo\":\"\"", "\"Memo\":\"\",\"zipbmp\":\"@@@\""),
         "cannot be shown: 1", "leather \"Bad\"", 2},
        {"texture not an image",
         badLeather("\"Memo\":\"\"", "\"Memo\":\"\",\"zipbmp\":\"" + notAnImage + "\""),
         "cannot be shown: 1", "not an image", 2},
    };
    for (const Case& c : cases) {
        started.host.messages.clear();
        importFile(exchangeText({kGoodLeather, c.leather}));
        EXPECT_EQ(importedBrand().Items.size(), size_t(c.leathersImported)) << c.what;
        ASSERT_EQ(started.host.messages.size(), 1) << c.what;
        EXPECT_TRUE(started.host.messages[0].contains(QLatin1String(c.told)))
            << c.what << ": " << started.host.messages[0].toStdString();
        EXPECT_TRUE(started.host.messages[0].contains(QLatin1String(c.why)))
            << c.what << ": " << started.host.messages[0].toStdString();
    }

    // A brand left out takes its leathers with it; a file read whole says nothing.
    started.host.messages.clear();
    // Both leathers are the same object with the same GUID, yet they count as two. The pattern
    // includes the name "Brand", so the shop's own name is not touched.
    QByteArray brandless = exchangeText({kGoodLeather, kGoodLeather});
    brandless.replace("{\"Name\":\"Brand\",", "{");
    importFile(brandless);
    ASSERT_EQ(started.host.messages.size(), 1);
    EXPECT_TRUE(started.host.messages[0].contains(QLatin1String("Leathers of the catalog file "
                                                                "left out: 2.")));
    EXPECT_TRUE(started.host.messages[0].contains(QLatin1String("Brands of the catalog file "
                                                                "left out: 1.")));
    started.host.messages.clear();
    importFile(exchangeText({kGoodLeather}));
    EXPECT_TRUE(started.host.messages.isEmpty());
}

TEST_F(CatalogImportTest, TexturesDeclaringHugeImagesAreRefusedAndTheirLeathersStay)
{
    // A blank image of 5792 x 5792 pixels, encoded once: a few kilobytes that would decode to
    // megabytes (or, in colour, to 128 MB each).
    QImage blank(5792, 5792, QImage::Format_Mono);
    blank.fill(0);
    const QByteArray bomb = zipBmpOf(pngOf(blank));
    const QByteArray small = zipBmpOf(pngOf(texture(Qt::red)));
    QList<QByteArray> leathers;
    // The last digit of the first GUID group is replaced, giving 41111111, 41111112 and 41111113,
    // so the three leathers do not share a GUID.
    for (int i = 0; i < 3; ++i)
        leathers << badLeather("\"Memo\":\"\"", "\"Memo\":\"\",\"zipbmp\":\"" + bomb + "\"")
                        .replace("{41111111", QByteArray("{4111111") + char('1' + i));
    // Cuts off the closing brace, adds the texture as a last member and closes the object again.
    leathers << kGoodLeather.left(kGoodLeather.size() - 1) + ",\"zipbmp\":\"" + small + "\"}";
    importFile(exchangeText(leathers));

    const TKV_CatalogGroup& brand = importedBrand();
    ASSERT_EQ(brand.Items.size(), 4u);
    // Three refused textures are gathered into one message instead of one each.
    ASSERT_EQ(started.host.messages.size(), 1);
    EXPECT_TRUE(started.host.messages[0].contains(QLatin1String("cannot be shown: 3")));
    EXPECT_TRUE(started.host.messages[0].contains(QLatin1String("5792 x 5792 pixels")));
    const TKV_CatalogDict& dict = simulator.Catalog().Dict();
    QString why;
    // Asking again for a refused texture gives a null image and the reason once more.
    EXPECT_TRUE(dict.textures().image(*brand.Items[0], &why).isNull());
    EXPECT_TRUE(why.contains(QLatin1String("larger than a texture needs")));
    EXPECT_EQ(dict.textures().image(*brand.Items[3]).pixelColor(1, 1), QColor(Qt::red));
    // Of the four textures the small one alone is kept as an image; a refused one leaves nothing
    // behind.
    EXPECT_EQ(dict.textures().imagesKept(), 1);

    // Their stored bytes stay: written and read again, the leathers still hold them, and
    // reading the catalog decodes nothing.
    TKV_CatalogDict reread;
    reread.loadShopsFromBytes(dict.shopsFileBytes(QStringLiteral("2.4.2")));
    const TKV_CatalogGroup& again = *reread.shops().back()->Items.front();
    ASSERT_EQ(again.Items.size(), 4u);
    EXPECT_EQ(again.Items[0]->storedTexture(), brand.Items[0]->storedTexture());
    // No image has been asked for from this dictionary, so none has been decoded yet.
    EXPECT_EQ(reread.textures().imagesKept(), 0);
}

TEST_F(CatalogImportTest, ReplacingTheUsersOwnShopAsksWhenItWouldLoseLeathers)
{
    const QString a = QStringLiteral("{A1111111-2222-3333-4444-555555555555}");
    const QString b = QStringLiteral("{B1111111-2222-3333-4444-555555555555}");
    const QString c = QStringLiteral("{C1111111-2222-3333-4444-555555555555}");
    struct Case {
        const char* what;
        int installedVersion;
        QStringList installed;
        int offeredVersion;
        QStringList offered;
        std::optional<TMsgDlgBtn> answer; // nothing: not asked
        bool replaced;
    };
    // In the first two cases the file lacks B, so one leather of a version 0 shop would be lost
    // and the answer decides. In the third the file holds A and adds C, so nothing is lost and
    // nothing is asked. In the last B is lost as well, but the installed shop has version 1 and
    // gives way to version 2 without a question.
    const Case cases[] = {
        {"own shop, file lacks B, kept", 0, {a, b}, 0, {a}, TMsgDlgBtn::No, false},
        {"own shop, file lacks B, replaced", 0, {a, b}, 0, {a}, TMsgDlgBtn::Yes, true},
        {"own shop, file holds all", 0, {a}, 0, {a, c}, std::nullopt, true},
        {"a shop's catalog, newer", 1, {a, b}, 2, {a}, std::nullopt, true},
    };
    for (const Case& k : cases) {
        // A new catalog starts without shops, so no case sees the shop of the one before; the
        // editor and its host are shared.
        TLeatherCatalog catalog(editor);
        std::vector<std::unique_ptr<TKV_Catalog>> own;
        for (const QString& guid : k.installed)
            own.push_back(leather(QStringLiteral("own"), 1, guid));
        catalog.Dict().addShop(
            shop(QStringLiteral("Mine"), k.installedVersion, std::move(own), kShopGuid));
        std::vector<std::unique_ptr<TKV_Catalog>> offered;
        for (const QString& guid : k.offered)
            offered.push_back(leather(QStringLiteral("offered"), 1, guid));
        const QByteArray text = TKV_CatalogDict::exchangeFileBytes(
            *shop(QStringLiteral("File"), k.offeredVersion, std::move(offered), kShopGuid),
            QStringLiteral("2.4.2"));
        started.host.messages.clear();
        // Answers are set up before the import because the question comes up during the call. They
        // are cleared first so that none is left over from an earlier case.
        started.host.answers.clear();
        if (k.answer)
            started.host.answers = {*k.answer};

        const TCatalogInstall result = catalog.importCatalogShop(text);
        EXPECT_EQ(result, k.replaced ? TCatalogInstall::Installed : TCatalogInstall::KeptOwnShop)
            << k.what;
        ASSERT_EQ(started.host.messages.size(), k.answer ? 1 : 0) << k.what;
        if (k.answer) {
            // Two leathers installed and one of them also in the file gives the 1 in the text. The
            // shop named is the user's own, not the one offered.
            EXPECT_EQ(started.host.messages[0],
                      QStringLiteral("Your catalog \"Mine\" holds 1 leather(s) that the imported "
                                     "catalog lacks. Replace it with the imported catalog and "
                                     "lose them?"));
        }
        // One shop either way: the offered one takes the place of the old one or is dropped.
        ASSERT_EQ(catalog.Dict().shops().size(), 1u);
        EXPECT_EQ(catalog.Dict().shops()[0]->FName,
                  k.replaced ? QStringLiteral("File") : QStringLiteral("Mine"))
            << k.what;
        // B is in none of the offered lists, so it can be found just where the user's shop was
        // kept, which is the first case.
        EXPECT_EQ(catalog.Dict().findCatalogItem(*guidtext::parse(b)) != nullptr,
                  !k.replaced && k.installed.contains(b))
            << k.what;
    }
}
