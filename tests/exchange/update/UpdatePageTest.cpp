#include "exchange/update/UpdatePage.h"

#include "editor/StartedEditor.h"
#include "exchange/catalog/LeatherCatalog.h"
#include "exchange/update/Downloader.h"
#include "exchange/update/UpdateCheck.h"

#include <gtest/gtest.h>
#include <map>

using namespace updatepage;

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
    EXPECT_EQ(latestMarker(QStringLiteral("x latest= 1 latest=20500 latest=3")),
              QStringLiteral("20500"));
    EXPECT_FALSE(latestMarker(QStringLiteral("latest=abc")));
    EXPECT_EQ(versionToCode(QStringLiteral("2.4.2")), 20402);
    EXPECT_EQ(versionToCode(QStringLiteral("2.4")), -1);
    EXPECT_EQ(versionToCode(QStringLiteral("2.x.1")), -1);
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
    EXPECT_EQ(timer->firstIntervalMs, 3000);
    EXPECT_EQ(timer->intervalMs, 86400000);
    EXPECT_TRUE(started.editor->Timers().fire(TUpdateCheck::timerName()));
    EXPECT_TRUE(downloader.asked.isEmpty());
    EXPECT_TRUE(started.host.messages.isEmpty());
}
