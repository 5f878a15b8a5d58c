/*
 * Runs the periodic online check: a timer entry calls timerCheckUpdateTimer(), which downloads the
 * page, insists on a version marker, lets updateShopCatalogs() install what the page names, and
 * only then compares program versions and asks the user. A stage that fails returns early, so a
 * failing catalog also suppresses the version question. FRunning covers the whole run, because a
 * downloader may process events while it waits, and the timer can fire among them.
 */
#include "exchange/update/UpdateCheck.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/WaitCursor.h"
#include "editor/status/StatusInfo.h"
#include "exchange/catalog/LeatherCatalog.h"
#include "exchange/update/Downloader.h"
#include "exchange/update/UpdatePage.h"
#include "model/log/DebugLog.h"
#include "platform/Guid.h"
#include "platform/NumberText.h"
#include "platform/Version.h"

#include <QSet>
#include <QStringDecoder>

namespace {

constexpr int kFirstCheckMs = 3000;
// This is 86,400,000 ms, below the int limit of 2,147,483,647.
constexpr int kCheckIntervalMs = 24 * 60 * 60 * 1000;

// Clears the running flag and the wait cursor however the check ends.
class TUpdateRunGuard {
  public:
    explicit TUpdateRunGuard(bool& running) : FRunning(running) { FRunning = true; }
    ~TUpdateRunGuard() { FRunning = false; }
    TUpdateRunGuard(const TUpdateRunGuard&) = delete;
    TUpdateRunGuard& operator=(const TUpdateRunGuard&) = delete;

  private:
    bool& FRunning;
};

} // namespace

QString downloadText(const TDownload& download)
{
    if (!download.Charset.isEmpty()) {
        // An unknown name leaves the decoder invalid, and the UTF-8 reading below takes over.
        QStringDecoder decoder(download.Charset.toLatin1().constData());
        if (decoder.isValid())
            return decoder.decode(download.Body);
    }
    return QString::fromUtf8(download.Body);
}

TUpdateCheck::TUpdateCheck(TEditor& editor, TLeatherCatalog& catalog, IDownloader& downloader,
                           QString pageAddress)
    : FEditor(editor), FCatalog(catalog), FDownloader(downloader),
      FPageAddress(std::move(pageAddress))
{
}

int TUpdateCheck::ownVersionCode() const
{
    return updatepage::versionToCode(QString::fromLatin1(kAppVersion));
}

void TUpdateCheck::timerCheckUpdateTimer()
{
    if (FRunning || FPageAddress.isEmpty())
        return;
    // Built after the test above, since its constructor sets the flag; its destructor clears it on
    // each return below.
    TUpdateRunGuard running(FRunning);
    const std::optional<TDownload> answer =
        FDownloader.download(FPageAddress, kMaxPageBytes, nullptr);
    if (!answer)
        return;
    const QString page = downloadText(*answer);
    const std::optional<QString> marker = updatepage::latestMarker(page);
    if (!marker)
        return;
    if (!updateShopCatalogs(page))
        return;
    const std::optional<qint64> latest = numbertext::parseInteger(*marker);
    // The marker may have any number of digits; this bound keeps the cast to int below from
    // changing the value.
    if (!latest || *latest > 2147483647)
        return;
    const int own = ownVersionCode();
    // An unreadable own version gives -1 and offers nothing. With own 20402, a marker of 20402
    // ends here, while 20500 goes on and is shown as 2.5.0.
    if (own <= 0 || own >= *latest)
        return;
    const updatepage::TVersion v = updatepage::codeToVersion(int(*latest));
    const QString text =
        FEditor.translate(QStringLiteral("NEW_VERSION_IS_AVAILABLE1"),
                          QStringLiteral("A newer version of Tandrel v")) +
        QStringLiteral("%1.%2.%3").arg(v.Major).arg(v.Minor).arg(v.Patch) +
        FEditor.translate(QStringLiteral("NEW_VERSION_IS_AVAILABLE2"),
                          QStringLiteral(" is available. Do you want to open the download page?"));
    if (FEditor.Host().messageDlg(text, TMsgDlgType::Information,
                                  TMsgDlgBtn::Yes | TMsgDlgBtn::No) == TMsgDlgBtn::Yes) {
        const TEditorAction* visit = FEditor.Actions().find(QStringLiteral("actVisitWebsite"));
        if (visit && visit->isEnabled())
            visit->execute();
    }
}

bool TUpdateCheck::updateShopCatalogs(const QString& page)
{
    int count = 0;
    bool ok = true;
    // Each catalog is fetched once per check, however often the page names it or its address:
    // what was installed from it stays as it is until the next check.
    QSet<QUuid> fetchedShops;
    QSet<QString> fetchedAddresses;
    {
        // The inner block ends the wait cursor's life before the final count is shown.
        TWaitCursor wait(FEditor.Host());
        for (const updatepage::TCatalogLine& line : updatepage::catalogLines(page)) {
            // A malformed GUID stops the loop, so the lines after it are not looked at.
            const std::optional<QUuid> guid = guidtext::parse(line.Guid);
            if (!guid) {
                ok = false;
                break;
            }
            const std::optional<qint64> parsed = numbertext::parseInteger(line.Version);
            // An unreadable version counts as 0: a shop not yet installed is still fetched, while
            // one installed at version 0 or above is left alone.
            const qint64 version = parsed ? *parsed : 0;
            const TKV_CatalogShop* shop = FCatalog.Dict().findShopByGUID(*guid);
            if (shop && shop->FVersion >= version)
                continue;
            // Either match is enough: a second line with the same GUID is skipped even if its
            // address differs or its version is higher.
            if (fetchedShops.contains(*guid) || fetchedAddresses.contains(line.Address))
                continue;
            fetchedShops.insert(*guid);
            fetchedAddresses.insert(line.Address);
            FEditor.Status().setStatusText(
                shop ? QStringLiteral("Updating a shop catalog: ") + shop->FName
                     : QStringLiteral("Importing a shop catalog: ") + line.Guid);
            const std::optional<TDownload> catalog =
                FDownloader.download(line.Address, kMaxCatalogBytes, nullptr);
            if (!catalog) {
                ok = false;
                break;
            }
            // The importer is given UTF-8: a body declared as such, or without a charset, passes
            // unchanged; one in another charset is decoded and encoded again.
            QByteArray text = catalog->Body;
            if (!catalog->Charset.isEmpty() &&
                catalog->Charset.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) != 0)
                text = downloadText(*catalog).toUtf8();
            TCatalogProblems problems;
            // Invalid is the one result that ends the update; any other is counted as an import.
            if (FCatalog.importCatalogShop(text, nullptr, &problems) == TCatalogInstall::Invalid) {
                ok = false;
                break;
            }
            // The check tells the user nothing of its own; what a catalog left out is logged.
            for (const QString& problem : problems.Lines)
                FEditor.Debug().debugOut(problem);
            ++count;
        }
    }
    // An error ends the update before the count is shown, as it ends the whole check.
    if (ok && count > 0)
        FEditor.Status().setStatusText(QStringLiteral("Imported shop catalog count: ") +
                                       QString::number(count));
    return ok;
}

void connectUpdateCheck(TEditor& editor, TUpdateCheck& check)
{
    TTimerEntry timer;
    timer.name = TUpdateCheck::timerName();
    timer.firstIntervalMs = kFirstCheckMs;
    timer.intervalMs = kCheckIntervalMs;
    timer.runsFromStart = true;
    // The entry holds the check by reference, so the check must outlive the editor's timers.
    timer.onTimer = [&check] { check.timerCheckUpdateTimer(); };
    editor.Timers().add(std::move(timer));
}
