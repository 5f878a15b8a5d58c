/*
 * Runs the update check with the network downloader against a local web server, from the version
 * page to the installed shop catalogs. Each test fills the server's answers, calls
 * timerCheckUpdateTimer itself instead of waiting for a timer, and then looks at the paths asked,
 * the messages shown and the shops in the catalog. The check is finished when that call returns,
 * so no test has to wait.
 */
#include "exchange/ui/update/LocalWebServer.h"

#include "editor/StartedEditor.h"
#include "editor/status/StatusInfo.h"
#include "exchange/catalog/CatalogFixture.h"
#include "exchange/catalog/LeatherCatalog.h"
#include "exchange/update/UpdateCheck.h"
#include "exchange/ui/update/NetworkDownloader.h"

#include <gtest/gtest.h>

using namespace catalogfixture;

namespace {

const QString kNewShop = QStringLiteral("{22222222-2222-3333-4444-555555555555}");
const QString kQuotedShop = QStringLiteral("{33333333-2222-3333-4444-555555555555}");

class UpdateCheckServerTest : public ::testing::Test {
  protected:
    TStartedEditor started;
    TLocalWebServer server;
    TNetworkDownloader downloader;
    TLeatherCatalog catalog{*started.editor};
    // Declared last and so destroyed first, while the editor, catalog and downloader it was given
    // still exist.
    std::unique_ptr<TUpdateCheck> check;

    void SetUp() override
    {
        ASSERT_TRUE(server.isListening());
        // A proxy set on the machine must not come between the test and 127.0.0.1.
        downloader.setProxy(QNetworkProxy::NoProxy);
        // This bounds the wait for the path that never answers.
        downloader.setTimeoutMs(400);
        check = std::make_unique<TUpdateCheck>(*started.editor, catalog, downloader,
                                               server.address(QStringLiteral("/version")));
    }

    void page(const QByteArray& body) { server.answers[QStringLiteral("/version")] = {200, body}; }
    // The version given here goes into the catalog file only. The page names its own version for
    // the same address, so a test can make the two disagree.
    void catalogAt(const QString& path, const QString& guid, int version)
    {
        server.answers[path] = {200, TKV_CatalogDict::exchangeFileBytes(
                                         *shop(QStringLiteral("Shop ") + path, version,
                                               items(leather(QStringLiteral("L"), 1)), guid),
                                         QStringLiteral("2.4.2"))};
    }
    QString statusText() const { return started.editor->Status().labels().lblStatus; }
};

} // namespace

TEST_F(UpdateCheckServerTest, TheLatestVersionCodeDecidesTheOffer)
{
    struct Case {
        QByteArray marker;
        QString offered; // empty: no message
    };
    // The code is split into number / 10000, the next two digits and the last two: 20500 gives
    // 2.5.0, and 2147483647 gives 214748.36.47. 20402 is 2.4.2 and not newer, so nothing is
    // offered. 2147483648 is one more than a signed 32-bit number holds and counts as no version.
    const Case cases[] = {
        {"latest=20402", {}},
        {"latest=20500", QStringLiteral("2.5.0")},
        {"latest=30000", QStringLiteral("3.0.0")},
        {"latest=2147483647", QStringLiteral("214748.36.47")},
        {"latest=2147483648", {}},
        {"no marker", {}},
    };
    for (const Case& c : cases) {
        // The host collects messages across rounds, so the count below needs an empty list.
        started.host.messages.clear();
        page("<html>" + c.marker + "</html>\r\n");
        check->timerCheckUpdateTimer();
        if (c.offered.isEmpty()) {
            EXPECT_TRUE(started.host.messages.isEmpty()) << c.marker.constData();
        } else {
            ASSERT_EQ(started.host.messages.size(), 1) << c.marker.constData();
            EXPECT_EQ(started.host.messages[0],
                      QStringLiteral("A newer version of Tandrel v") + c.offered +
                          QStringLiteral(" is available. Do you want to open the download page?"));
        }
        EXPECT_FALSE(check->isRunning());
    }
}

TEST_F(UpdateCheckServerTest, CatalogLinesInstallNewAndNewerShopsOnly)
{
    catalog.Dict().addShop(shop(QStringLiteral("Same"), 2, items(), kShopGuid));
    catalogAt(QStringLiteral("/same"), kShopGuid, 2);
    catalogAt(QStringLiteral("/new"), kNewShop, 1);
    catalogAt(QStringLiteral("/quoted"), kQuotedShop, 5);
    // The page mixes what the parser must accept: fields split by commas or by spaces with quotes,
    // and lines ended by CR LF, LF or CR alone. Its last line has a bad GUID and only three
    // fields, and the two imports before it still count.
    page(("latest=20402\r\ncatalog," + kShopGuid + ",2," + server.address("/same") +
          "\r\ncatalog," + kNewShop + ",1," + server.address("/new") + "\n\"catalog\"  \"" +
          kQuotedShop + "\" 5 \"" + server.address("/quoted") + "\"\rcatalog,{bad},1\r\n")
             .toUtf8());
    check->timerCheckUpdateTimer();
    // The installed shop of the same version is not even fetched.
    EXPECT_EQ(server.asked, (QStringList{"/version", "/new", "/quoted"}));
    // The installed shop plus two new ones, in page order, so index 2 is the quoted line with
    // version 5.
    ASSERT_EQ(catalog.Dict().shops().size(), 3u);
    EXPECT_EQ(catalog.Dict().shops()[2]->FVersion, 5);
    EXPECT_EQ(statusText(), QStringLiteral("Imported shop catalog count: 2"));

    // A newer version on the page whose catalog still says 2: fetched, the shop stays, and the
    // user is told.
    server.asked.clear();
    page(("latest=20402\r\ncatalog," + kShopGuid + ",3," + server.address("/same")).toUtf8());
    check->timerCheckUpdateTimer();
    EXPECT_EQ(server.asked, (QStringList{"/version", "/same"}));
    EXPECT_EQ(started.host.messages,
              QStringList{QStringLiteral("The latest catalog for Shop /same is already installed.")});
    EXPECT_EQ(catalog.Dict().shops()[0]->FName, QStringLiteral("Same"));

    // Without the marker nothing is fetched beyond the page.
    server.asked.clear();
    // Version 9 is newer than the installed 1, so only the missing marker can be what stops the
    // fetch.
    page(("catalog," + kNewShop + ",9," + server.address("/new")).toUtf8());
    check->timerCheckUpdateTimer();
    EXPECT_EQ(server.asked, QStringList{"/version"});
}

TEST_F(UpdateCheckServerTest, FailuresEndTheCheckSilently)
{
    // A catalog line with an invalid GUID ends the update before the next line and the offer.
    catalogAt(QStringLiteral("/new"), kNewShop, 1);
    // Had the check gone on after the bad line, the shop would be installed and 3.0.0 offered; the
    // two expectations below rule out both.
    page(("latest=30000\r\ncatalog,{nope},1,x\r\ncatalog," + kNewShop + ",1," +
          server.address("/new"))
             .toUtf8());
    check->timerCheckUpdateTimer();
    EXPECT_TRUE(catalog.Dict().shops().empty());
    EXPECT_TRUE(started.host.messages.isEmpty());

    TLocalWebServer closed;
    // The address is read while the server still listens, since the port is not known after close.
    // Afterwards nobody listens there and the connection is refused.
    const QString refused = closed.address(QStringLiteral("/version"));
    closed.close();
    server.answers[QStringLiteral("/silent")].Silent = true;
    // The page starts with a valid marker, so its size alone must make it fail.
    server.answers[QStringLiteral("/huge")] = {200, "latest=30000" + QByteArray(1100000, ' ')};
    // Here too the body would offer an update; the 404 status has to win over it.
    server.answers[QStringLiteral("/gone")] = {404, "latest=30000"};
    const QString addresses[] = {
        server.address(QStringLiteral("/gone")), refused, server.address(QStringLiteral("/silent")),
        QStringLiteral("file:///etc/hostname"), server.address(QStringLiteral("/huge")),
        QStringLiteral("ftp://127.0.0.1/x")};
    for (const QString& address : addresses) {
        // Each address is tried twice: through the check, which must stay silent, and directly
        // through the downloader, which must report an error text. This shows that the failure was
        // noticed and only kept from the user.
        TUpdateCheck failing(*started.editor, catalog, downloader, address);
        failing.timerCheckUpdateTimer();
        EXPECT_TRUE(started.host.messages.isEmpty()) << address.toStdString();
        EXPECT_FALSE(failing.isRunning());
        QString error;
        EXPECT_FALSE(downloader.download(address, TUpdateCheck::kMaxPageBytes, &error));
        EXPECT_FALSE(error.isEmpty()) << address.toStdString();
    }
    // Each wait cursor that was set has been taken back, on the failing paths too.
    EXPECT_EQ(started.host.waitCursorDepth, 0);
}
