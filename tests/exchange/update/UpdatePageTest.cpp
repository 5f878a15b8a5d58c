/*
 * Checks how the text of an update page is taken apart and what an update check then downloads.
 * The first tests pass text straight to the functions that split fields, pick catalog lines and
 * convert versions. The later ones build an editor, a catalog and an update check around a
 * downloader that answers from a table instead of a network. The table has to be filled before the
 * check runs; afterwards the list of asked addresses shows which fetches were made and in what
 * order.
 */
#include "exchange/update/UpdatePage.h"

#include "editor/StartedEditor.h"
#include "exchange/catalog/LeatherCatalog.h"
#include "exchange/update/Downloader.h"
#include "exchange/update/UpdateCheck.h"
#include "platform/Guid.h"

#include <gtest/gtest.h>
#include <map>

using namespace updatepage;

// A comma with blanks around it is one separator, and so is a run of blanks or tabs, while two
// commas in a row enclose an empty field. A comma at the end opens a last, empty field (a,,b,
// gives four), but blanks at the end open none. Inside quotes a blank is text, and a doubled quote
// stands for one quote.
TEST(UpdatePageTest, FieldsSplitAtCommasAndBlanksAndMayBeQuoted)
{
    struct Case {
        QString line;
        QStringList fields;
    };
    const Case cases[] = {
        {"catalog,{G},3,https://a/b", {"catalog", "{G}", "3", "https://a/b"}},
        {"  catalog  {G}\t3 , x ", {"catalog", "{G}", "3", "x"}},
        {"\"catalog\",\"{G}\",\"3\",\"https://a/b c\"", {"catalog", "{G}", "3", "https://a/b c"}},
        {"a,,b,", {"a", "", "b", ""}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitFields(c.line), c.fields) << c.line.toStdString();
}

TEST(UpdatePageTest, OnlyCatalogLinesWithFourFieldsAreTaken)
{
    // Mixes three kinds of line ending. The lone CR has to end the {B} line: taken as a blank, it
    // would let the words behind it supply the fourth field. {B} falls out with three fields,
    // Catalog for its capital letter and the note for its first word. {D} has five fields, and the
    // fifth is ignored.
    const QString page = QStringLiteral(
        "latest=20500\r\ncatalog,{A},2,http://h/a\ncatalog,{B},3\rCatalog,{C},1,http://h/c\n"
        "\"catalog\" {D} 7 http://h/d extra\nnote: catalog here\n");
    const std::vector<TCatalogLine> lines = catalogLines(page);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Guid, QStringLiteral("{A}"));
    EXPECT_EQ(lines[0].Address, QStringLiteral("http://h/a"));
    EXPECT_EQ(lines[1].Version, QStringLiteral("7"));
    EXPECT_EQ(lines[1].Address, QStringLiteral("http://h/d"));
}

TEST(UpdatePageTest, VersionMarkerAndCodes)
{
    // The first marker has a blank before its digit and is passed over; the next one wins although
    // another follows.
    EXPECT_EQ(latestMarker(QStringLiteral("x latest= 1 latest=20500 latest=3")),
              QStringLiteral("20500"));
    EXPECT_FALSE(latestMarker(QStringLiteral("latest=abc")));
    // Minor and patch take two digits each: 2 * 10000 + 4 * 100 + 2 = 20402. Two parts, or a part
    // that is no number, give -1.
    EXPECT_EQ(versionToCode(QStringLiteral("2.4.2")), 20402);
    EXPECT_EQ(versionToCode(QStringLiteral("2.4")), -1);
    EXPECT_EQ(versionToCode(QStringLiteral("2.x.1")), -1);
    // The largest 32-bit int still splits: 2147483647 / 10000 = 214748, and the rest, 3647, gives
    // 36 and 47.
    const TVersion v = codeToVersion(2147483647);
    EXPECT_EQ(v.Major, 214748);
    EXPECT_EQ(v.Minor, 36);
    EXPECT_EQ(v.Patch, 47);
}

namespace {

// Answers from a table of addresses; records what was asked.
class TScriptedDownloader : public IDownloader {
  public:
    std::map<QString, QByteArray> pages;
    QStringList asked;
    std::optional<TDownload> download(const QString& address, qint64, QString*) override
    {
        // Noted before the lookup, so an address that is not in the table still counts as asked.
        asked << address;
        const auto it = pages.find(address);
        if (it == pages.end())
            return std::nullopt;
        return TDownload{it->second, QString()};
    }
};

} // namespace

TEST(UpdatePageTest, WithoutAnAddressTheCheckAsksNothingAndTheTimerIsRegistered)
{
    TStartedEditor started;
    TLeatherCatalog catalog(*started.editor);
    TScriptedDownloader downloader;
    TUpdateCheck check(*started.editor, catalog, downloader, QString());
    connectUpdateCheck(*started.editor, check);
    const TTimerEntry* timer = started.editor->Timers().find(TUpdateCheck::timerName());
    ASSERT_TRUE(timer);
    // Three seconds for the first run, then 24 hours between runs, in milliseconds.
    EXPECT_EQ(timer->firstIntervalMs, 3000);
    EXPECT_EQ(timer->intervalMs, 86400000);
    EXPECT_TRUE(started.editor->Timers().fire(TUpdateCheck::timerName()));
    EXPECT_TRUE(downloader.asked.isEmpty());
    EXPECT_TRUE(started.host.messages.isEmpty());
}

TEST(UpdatePageTest, EachCatalogIsFetchedOncePerCheck)
{
    const QString shopA = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
    const QString shopB = QStringLiteral("{22222222-2222-3333-4444-555555555555}");
    // The page names version 2 of each catalog, but what it serves still says version 1: the
    // installed catalog stays older than the page's line.
    const auto line = [](const QString& guid, const char* address) {
        return QStringLiteral("catalog,%1,2,%2\r\n").arg(guid, QLatin1String(address));
    };
    struct Case {
        const char* what;
        QString lines;
        QStringList fetched;
    };
    const Case cases[] = {
        {"one line 2,000 times", line(shopA, "http://h/a").repeated(2000), {"http://h/a"}},
        {"one catalog at two addresses",
         line(shopA, "http://h/a") + line(shopA, "http://h/a2"),
         {"http://h/a"}},
        {"two catalogs at one address",
         line(shopA, "http://h/a") + line(shopB, "http://h/a"),
         {"http://h/a"}},
        {"two catalogs",
         line(shopA, "http://h/a") + line(shopB, "http://h/b"),
         {"http://h/a", "http://h/b"}},
    };
    for (const Case& c : cases) {
        // Built anew per case, since a catalog installed by one case would change what the next
        // one finds.
        TStartedEditor started;
        TLeatherCatalog catalog(*started.editor);
        TScriptedDownloader downloader;
        const auto served = [](const QString& guid) {
            TKV_CatalogShop shop;
            shop.FGUID = *guidtext::parse(guid);
            shop.FVersion = 1;
            return TKV_CatalogDict::exchangeFileBytes(shop, QStringLiteral("2.4.2"));
        };
        downloader.pages[QStringLiteral("http://h/page")] = "latest=20402\r\n" + c.lines.toUtf8();
        downloader.pages[QStringLiteral("http://h/a")] = served(shopA);
        downloader.pages[QStringLiteral("http://h/a2")] = served(shopA);
        downloader.pages[QStringLiteral("http://h/b")] = served(shopB);
        TUpdateCheck check(*started.editor, catalog, downloader, QStringLiteral("http://h/page"));
        check.timerCheckUpdateTimer();
        EXPECT_EQ(downloader.asked, QStringList{"http://h/page"} + c.fetched) << c.what;
        EXPECT_TRUE(started.host.messages.isEmpty()) << c.what;
        // One shop per fetched file: with two catalogs at one address the page names both, but the
        // file served there holds shopA, so one is installed.
        EXPECT_EQ(catalog.Dict().shops().size(), size_t(c.fetched.size())) << c.what;
    }
}
